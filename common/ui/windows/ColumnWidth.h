#pragma once

class QLineEdit;
class QString;

// An edit bound to a string column takes no more than the column stores (and no
// more than `typed`, where the field has a smaller limit of its own): writing
// would cut the rest without a word.
void fitToColumn(QLineEdit* edit, const QString& table, const QString& column, int typed = 0);
