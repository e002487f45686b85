#pragma once

class QCoreApplication;

// Qt's own texts (the buttons of message and input boxes) in Turkish. Returns
// false where the translations are not installed: the texts stay English.
bool installQtTranslations(QCoreApplication& app);
