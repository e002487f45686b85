#pragma once

#include "ReportElement.h"

#include <QHash>
#include <QList>

// Engine-internal: what a BandContext reads.
struct BandContext::State {
    const ReportData* data = nullptr;
    int page = 1;
    int record = 0; // 1-based
    QDateTime printedAt;
    // Prefix sums per column, filled as far as they are asked for, so that a
    // running sum reads no record beyond the current one.
    mutable QHash<QString, QList<double>> sums;
    const QList<double>& prefixSums(const QString& column, int upTo) const;
};
