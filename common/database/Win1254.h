#pragma once

#include <QByteArray>
#include <QString>

// The store database holds its text in the Turkish Windows code page.
// Inside the program every text is a QString; these two convert at the edge.
// A character the code page cannot hold is written as '?'.
QByteArray toWin1254(const QString& text);
QString fromWin1254(const char* data, qsizetype size);
inline QString fromWin1254(const QByteArray& bytes)
{
    return fromWin1254(bytes.constData(), bytes.size());
}

// A message or a name from the engine: UTF-8 where the server or the client
// library speaks it, else the code page of the database.
QString fromEngineText(const char* text);
