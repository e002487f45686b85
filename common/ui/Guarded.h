#pragma once

#include "common/database/DatabaseError.h"
#include "common/ui/Dialogs.h"

#include <QLoggingCategory>
#include <QString>
#include <optional>
#include <type_traits>

// A subsystem's log category as Q_DECLARE_LOGGING_CATEGORY declares it (lcStock).
using LogCategory = const QLoggingCategory& (*)();

// The edge of a user action: a DatabaseError the action ran into is shown
// through the Dialogs port and logged under the subsystem's category, with
// `what` the action was doing ("saving the supplier") for the maintainer.
//
// The box shows the error's text (Turkish first, the engine's text after it),
// after `lead` where the action has a sentence of its own; the lead brings its
// own separator ("Etiket basıldı, ama ... kalır.\n", "Yedekleme yapılamadı: ").
// The log line holds the SQLSTATE and the gds codes too.
void showDatabaseError(Dialogs& dialogs, LogCategory category, const char* what, const DatabaseError& e,
                       const QString& lead = {});

// Logs a DatabaseError that a person is told about in some other way than
// its own box (a status line, a message of the action's own).
void logDatabaseError(LogCategory category, const char* what, const DatabaseError& e);

// Runs `work`; a DatabaseError it throws is shown and logged, and stops it.
// For work without a result: true when it ran without one.
//     if (!guarded(m_dialogs, lcStock, "renaming the group", [&] { m_groups.rename(id, name); }))
//         return;
// For work with a result: the result, or nullopt when it failed.
//     const auto rows = guarded(m_dialogs, lcStock, "reading the groups", [&] { return m_groups.all(); });
template <typename F>
auto guarded(Dialogs& dialogs, LogCategory category, const char* what, const QString& lead, F&& work)
{
    using Result = std::invoke_result_t<F&>;
    try {
        if constexpr (std::is_void_v<Result>) {
            work();
            return true;
        } else {
            return std::optional<Result>(work());
        }
    } catch (const DatabaseError& e) {
        showDatabaseError(dialogs, category, what, e, lead);
        if constexpr (std::is_void_v<Result>)
            return false;
        else
            return std::optional<Result>();
    }
}

template <typename F> auto guarded(Dialogs& dialogs, LogCategory category, const char* what, F&& work)
{
    return guarded(dialogs, category, what, QString(), std::forward<F>(work));
}
