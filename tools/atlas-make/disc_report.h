#pragma once

// The builder's report on a disc: what the program will find on it.

#include <QString>
#include <QTextStream>

namespace builder {

// Reads a disc with the program's own loader and prints the edition as a table: each place
// with its position, flags, views, step targets, clockwise neighbour on the coast route and the
// number of other places' captions that name its town; then how many captions name another
// place, and the counts per tour, per timeline period and per show. False when the disc cannot
// be read, with the reason printed.
bool ReportDisc(const QString& discFolder, QTextStream& out);

}  // namespace builder
