#pragma once

// The folder a disc is built into: which folder it really is, one build at a time, the files
// there that the builder did not make, and the step that puts the new disc in its place.

#include <sys/types.h>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace builder {

// The list of the files the builder wrote on a disc, one path a line, so that a rebuild can
// tell its own files from the ones it must keep.
inline const QString kManifestFile = QStringLiteral(".atlas-make-manifest");

// The program's file, which the release build puts into the disc folder before the edition.
inline const QString kProgramFile = QStringLiteral("vantiqo-pelmory");

// What lies beside a disc folder "cd" while it is built: the lock "cd.atlas-make-lock" that one
// build at a time holds, and the work folder "cd.building-<process id>" the new disc is made
// in.
inline const QString kLockSuffix = QStringLiteral(".atlas-make-lock");
inline const QString kWorkInfix = QStringLiteral(".building-");

class DiscFolder {
 public:
  DiscFolder() = default;
  DiscFolder(const DiscFolder&) = delete;
  DiscFolder& operator=(const DiscFolder&) = delete;
  // Removes the work folder of a build that did not finish and gives up the lock.
  ~DiscFolder();

  // Finds the real folder for `given` (a trailing slash dropped, links followed, a missing
  // parent made) and checks that it is new, empty, a disc folder the builder made, or a folder
  // holding only the program. Then takes the lock beside it, removes the work folders of
  // builds whose process is gone and makes the work folder. False with a message when it
  // cannot; the disc is left untouched.
  bool Open(const QString& given, QString& error);

  const QString& Path() const { return path_; }  // the real disc folder
  const QString& Work() const { return work_; }  // where the new disc is made

  // Checks that the files the build will write (paths relative to the disc) do not land on
  // anything the builder did not make. False with a message naming what is in the way.
  bool CheckRoom(const std::set<QString>& planned, QString& error);

  // Records a file written into the work folder (relative to it), with its size.
  void Wrote(const QString& relative);

  // Keeps what the builder did not make (the program, the author's own files, wherever they
  // lie), writes the manifest, checks that the work folder holds everything, and puts it in
  // the disc's place in one step. The old disc is removed; when it cannot be, a warning says
  // where it was left. False with a message when the disc could not be replaced; the old disc
  // is then as it was.
  bool PutInPlace(QString& error);

  // What the user should know about a build that worked: leftovers that could not be removed.
  const QStringList& Warnings() const { return warnings_; }

 private:
  struct Entry {
    QString path;         // relative to the disc
    bool folder = false;  // an empty folder
  };
  // The entries under `root` (the disc, or the old disc after the swap) that the builder did
  // not make: files, links and the like, and empty folders.
  bool Foreign(const QString& root, std::vector<Entry>& entries, QString& error) const;
  bool InTheWay(const Entry& entry, const std::set<QString>& planned,
                const std::set<QString>& plannedFolders) const;
  bool TakeLock(QString& error);
  void SweepStaleWork();

  QString given_, path_, parent_, name_, work_, lock_;
  bool exists_ = false;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  int lockFd_ = -1;
  bool done_ = false;
  std::set<QString> ownFiles_;    // the old manifest's files
  std::set<QString> ownFolders_;  // folders an older manifest listed as a whole
  std::map<QString, qint64> written_;
  QStringList warnings_;
};

}  // namespace builder
