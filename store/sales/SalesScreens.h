#pragma once

#include <QString>

struct SignedInUser;

// How the main menu opens the two sales screens: each connects with the data
// path when it is shown. False when the sales screen could not connect (the
// error has then been shown) and the main menu stays.
class SalesScreens {
public:
    virtual ~SalesScreens() = default;
    virtual bool open(const QString& dataPath, const SignedInUser& user) = 0;
};
