/*
 * Names a parameter for an error message by reading the SQL text alone, without asking the engine.
 * parameterName() first blanks the quoted literals, then tries the statement as an INSERT and
 * pairs its column list with its value list by position. If that gives no answer, it finds the
 * parameter's '?' and looks for a column and comparison operator directly to its left. Whatever
 * fits neither form gets its ordinal number, counted from 1.
 */
#include "ParameterNames.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The SQL text with its string literals blanked, so that a '?' or a comma
// inside quotes is not taken for a parameter or a separator.
QString withoutLiterals(const QString& sql)
{
    QString out = sql;
    bool quoted = false;
    for (QChar& c : out) {
        // A doubled quote inside a literal flips the flag twice, so 'a''b' stays one literal to
        // its end.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (quoted)
            c = QLatin1Char(' ');
    }
    return out;
}

// Splits at the commas that are not inside parentheses.
QStringList topLevelItems(const QString& list)
{
    QStringList items;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            // Only a comma at depth 0 ends an item: "?, COALESCE(?, 0)" gives two items, not
            // three.
            items << list.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    items << list.mid(start).trimmed();
    return items;
}

} // namespace

QString parameterName(const QString& sql, unsigned index)
{
    const QString text = withoutLiterals(sql);
    static const QRegularExpression insert(
        QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\((.*)\\)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = insert.match(text);
    if (m.hasMatch()) {
        const QStringList columns = topLevelItems(m.captured(2));
        const QStringList values = topLevelItems(m.captured(3));
        unsigned seen = 0;
        for (qsizetype i = 0; i < values.size() && i < columns.size(); ++i) {
            const unsigned marks = unsigned(values.at(i).count(QLatin1Char('?')));
            // One value may hold several marks or none, so marks are counted, not items. In VALUES
            // (?, COALESCE(?, ?), ?) index 3 passes 1 and then 3 marks and lands on the third
            // column; index 1 falls inside the COALESCE, which is no bare '?', and becomes "2.
            // parametre".
            if (index < seen + marks)
                return marks == 1 && values.at(i) == QLatin1String("?")
                           ? m.captured(1).toUpper() + QLatin1Char('.') + columns.at(i).toUpper()
                           : QStringLiteral("%1. parametre").arg(index + 1);
            seen += marks;
        }
    }
    qsizetype at = -1;
    for (unsigned i = 0; i <= index; ++i) {
        at = text.indexOf(QLatin1Char('?'), at + 1);
        if (at < 0)
            return QStringLiteral("%1. parametre").arg(index + 1);
    }
    static const QRegularExpression compared(
        QStringLiteral("([A-Za-z_][\\w$.]*)\\s*(=|<>|!=|<=|>=|<|>)\\s*$"));
    // The pattern is anchored at the end, so the operator must stand right before this mark. A
    // qualified name keeps its prefix, while "UPPER(X) = ?" has a parenthesis before the operator
    // and falls through to the number.
    const QRegularExpressionMatch c = compared.match(text.left(at));
    if (c.hasMatch())
        return c.captured(1).toUpper();
    return QStringLiteral("%1. parametre").arg(index + 1);
}
