#pragma once

#include "DatabaseError.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <chrono>
#include <thread>

// Tills on one server meet on the same rows (an item's stock, the cash
// book's newest row); under nowait the second writer is refused at once.
// That is normal work: the unit is run again after a short pause, until the
// other till has committed (a till holds such a row for a few milliseconds,
// the time of its commit). Only a conflict that outlasts the patience reaches
// the user, with what to do. f must undo its own writes when it throws (one
// statement, or a savepoint).
//
// The error that reaches the user no longer counts as a conflict, so that an
// enclosing unit does not start its own round of attempts over it.
inline DatabaseError persistentConflict(const DatabaseError& e, const QString& told = {})
{
    return DatabaseError((told.isEmpty()
                              ? QStringLiteral("Bu kayıt şu anda başka bir kasada işleniyor; işlem "
                                               "kaydedilmedi, hiçbir şey kaybolmadı. Birkaç saniye "
                                               "sonra aynı işlemi yeniden yapın.")
                              : told) +
                         QStringLiteral("\n") + e.engineText());
}

// `told`: what the user reads when every attempt met a conflict; empty: the general text.
template <class F> auto retryingConflicts(F&& f, const QString& told = {}) -> decltype(f())
{
    // Longer than any other till's unit takes, also with eight tills waiting
    // on one row. The pauses are short against a commit, so that a till comes
    // in soon after the holder has ended; random, so that no till keeps
    // losing the race to the same other.
    constexpr qint64 patienceMs = 3000;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            return f();
        } catch (const DatabaseError& e) {
            if (!e.isUpdateConflict())
                throw;
            if (waited.elapsed() >= patienceMs)
                throw persistentConflict(e, told);
            std::this_thread::sleep_for(
                std::chrono::microseconds(QRandomGenerator::global()->bounded(300, 700)));
        }
    }
}
