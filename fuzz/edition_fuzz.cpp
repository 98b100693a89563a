// Fuzz target for the edition builder's reader: an edition source's text is read, checked
// and, when it holds together, turned into the tables of a disc.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "atlas-make/disc_builder.h"
#include "atlas-make/edition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const QByteArray json(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  std::vector<std::string> problems;
  // Files named by the source are looked for in a folder that does not exist.
  const builder::Edition edition =
      builder::ParseEdition(json, QStringLiteral("/nonexistent"), problems);
  if (problems.empty()) builder::ValidateEdition(edition, problems);
  if (problems.empty()) (void)builder::DeriveEdition(edition);
  return 0;
}
