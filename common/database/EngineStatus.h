#pragma once

// Inside the database layer only: the client library's status and how its
// failures become a DatabaseError.

#include "DatabaseError.h"

#include <firebird/Interface.h>

Firebird::IMaster* engineMaster();

// The engine's text, gds codes, SQLSTATE and system error number of a failed call.
DatabaseError errorFromStatus(const Firebird::IStatus* status);

// The failure ended the connection: the server has ended what it held, so
// there is nothing left to roll back.
bool isConnectionLoss(const Firebird::IStatus* status);

// Runs `f`, turning the client library's exception into a DatabaseError.
template <typename F> auto engineCall(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const Firebird::FbException& e) {
        throw errorFromStatus(e.getStatus());
    }
}
