#pragma once
// LIKE patterns built from what an operator types: the text matches as it stands, its wildcards
// included, and never ends the quoted pattern.
#include <QString>

// The text with LIKE's wildcards ("%", "_") and the opening bracket of a set each written as a
// one-character set, so that they match themselves on SQL Server and on the embedded engine.
QString EscapaComodinesLike(const QString& Texto);

// The quoted pattern that finds the text anywhere in a column: '%text%', wildcards escaped and
// quotes doubled by the literal helper.
QString PatronLikeContiene(const QString& Texto);
