/*
 * Resolves the folder a disc is built into, holds a lock file beside it, and makes the new disc in
 * a work folder "<name>.building-<pid>" that takes the disc's place in one rename. Open must run
 * first. It fixes path_, parent_ and name_, checks what lies there before and after taking the
 * lock, and records the disc's device and inode. It also reads the old manifest into
 * ownFiles_/ownFolders_, sweeps stale work folders and makes the work folder. Wrote then records
 * each written file's size in written_, and CheckRoom and PutInPlace compare those paths with
 * Foreign's walk of entries the builder did not make. The destructor removes an unfinished work
 * folder and gives up the lock.
 */
#include "atlas-make/disc_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

namespace builder {
namespace {

// The first bytes of a lock file that atlas-make wrote.
constexpr char kLockMark[] = "atlas-make";

// Turns an errno value into the system's message text.
QString SystemError(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// The path as bytes in the file-name encoding, for the POSIX calls used throughout.
QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

// Avoids a doubled slash at the root: Join("/", "cd") gives "/cd", Join("/a", "cd") gives "/a/cd".
QString Join(const QString& folder, const QString& name) {
  return folder == QLatin1String("/") ? QLatin1Char('/') + name : folder + QLatin1Char('/') + name;
}

// "/a/cd" gives "/a"; "/cd" (slash at 0) and a path with no slash both give "/". Open makes paths
// absolute before calling it.
QString ParentOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// The path with every link followed and every "." and ".." resolved; empty (with errno in
// `error`) when some part of it is missing.
QString RealPath(const QString& path, int& error) {
  // With a null buffer realpath allocates the result, which is freed after it is decoded.
  char* real = ::realpath(Native(path).constData(), nullptr);
  if (real == nullptr) {
    error = errno;
    return {};
  }
  const QString result = QFile::decodeName(real);
  std::free(real);
  return result;
}

// The names in a folder, without "." and "..", sorted.
bool List(const QString& folder, QStringList& names, int& error) {
  DIR* dir = ::opendir(Native(folder).constData());
  if (dir == nullptr) {
    error = errno;
    return false;
  }
  names.clear();
  // readdir returns names in no set order, so the list is sorted at the end.
  while (const dirent* entry = ::readdir(dir)) {
    const QString name = QFile::decodeName(entry->d_name);
    if (name != QLatin1String(".") && name != QLatin1String("..")) names << name;
  }
  ::closedir(dir);
  names.sort();
  return true;
}

// Makes the folder and the folders it lies in, as needed.
bool MakeFolders(const QString& path, QString& error) {
  // Builds each prefix from the root: "/a/b" tries "/a", then "/a/b". An existing folder is passed
  // over, and an existing file stops it.
  QString sofar;
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    sofar += QLatin1Char('/') + part;
    struct stat st;
    if (::stat(Native(sofar).constData(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      error = QStringLiteral("cannot make %1: %2 is a file, not a folder").arg(path, sofar);
      return false;
    }
    // EEXIST is accepted because another process may make the same folder between the stat and the
    // mkdir.
    if (::mkdir(Native(sofar).constData(), 0777) != 0 && errno != EEXIST) {
      error = QStringLiteral("cannot make %1: %2").arg(sofar, SystemError(errno));
      return false;
    }
  }
  return true;
}

bool RemoveAll(const QString& path, QString& reason) {
  std::error_code error;
  // The error_code overload reports failure instead of throwing. A path that does not exist
  // removes nothing and is no error.
  std::filesystem::remove_all(std::filesystem::path(Native(path).toStdString()), error);
  if (!error) return true;
  reason = QString::fromLocal8Bit(error.message().c_str());
  return false;
}

// The names the builder gives its files inside its folders: photos "B/BE/P007.JPG", map tiles
// "000/012.bmp" and the music "000/J0.dat". Folders that an older manifest named as a whole
// hold the builder's files by these names, and everything else in them is the author's.
bool BuilderFileName(const QString& relative) {
  // Examples: "B/BE/P007.JPG" matches because the second folder starts with the first folder's
  // letter (\2). Tiles run "000/000.bmp" to "000/518.bmp": 6 first digits times 19 (00 to 18)
  // gives 114. Music is "000/J0.dat" or "000/J1.dat".
  static const QRegularExpression kNames(QStringLiteral(
      R"(^(([A-Z0-9])/\2[A-Z0-9]/P0[A-Z0-9]{2}\.JPG|000/[0-5](0[0-9]|1[0-8])\.bmp|000/J[01]\.dat)$)"));
  return kNames.match(relative).hasMatch();
}

// For messages: at most five quoted names. With seven names it gives five quoted names and " and 2
// more".
QString Some(const QStringList& names) {
  QStringList shown;
  for (const QString& name : names.mid(0, 5)) shown << QLatin1Char('"') + name + QLatin1Char('"');
  return shown.join(QStringLiteral(", ")) +
         (names.size() > 5 ? QStringLiteral(" and %1 more").arg(names.size() - 5) : QString());
}

}  // namespace

DiscFolder::~DiscFolder() {
  QString reason;
  // done_ is set once the work folder has taken the disc's place. From then on work_ holds the old
  // disc, and PutInPlace decides its fate.
  if (!work_.isEmpty() && !done_) RemoveAll(work_, reason);  // a build that did not finish
  if (lockFd_ >= 0) {
    // Removed while still held, so that a build waiting on the old file takes a new one.
    ::unlink(Native(lock_).constData());
    ::close(lockFd_);
  }
}

bool DiscFolder::Open(const QString& given, QString& error) {
  given_ = given;
  QString path = given;
  while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
  if (path.isEmpty()) {
    error = QStringLiteral("no disc folder given");
    return false;
  }
  // A relative path is taken against the current folder.
  if (!path.startsWith(QLatin1Char('/'))) path = Join(QDir::currentPath(), path);

  // The real folder: a link to a disc builds that disc; a new folder goes into its real parent.
  int reason = 0;
  struct stat st {};
  // lstat sees a link itself, so a dangling link is found here and then fails in realpath. When
  // nothing is there, the parent is made and resolved, and the last name is kept as given.
  if (::lstat(Native(path).constData(), &st) != 0) {
    if (errno != ENOENT) {
      error = QStringLiteral("cannot look at %1: %2").arg(given, SystemError(errno));
      return false;
    }
    if (!MakeFolders(ParentOf(path), error)) return false;
    parent_ = RealPath(ParentOf(path), reason);
    name_ = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    path_ = Join(parent_, name_);
  } else {
    path_ = RealPath(path, reason);
    parent_ = ParentOf(path_);
    name_ = path_.mid(path_.lastIndexOf(QLatin1Char('/')) + 1);
  }
  // An empty result means realpath failed, with its errno in `reason`. st still holds the lstat
  // result when that succeeded, so a link is reported as one.
  if (path_.isEmpty() || parent_.isEmpty()) {
    error = S_ISLNK(st.st_mode) ? QStringLiteral("%1 is a link to nothing (%2)")
                                : QStringLiteral("cannot look at %1: %2");
    error = error.arg(given, SystemError(reason));
    return false;
  }
  // The root has no parent beside it to hold the lock and the work folder.
  if (path_ == QLatin1String("/")) {
    error = QStringLiteral("cannot build into the root folder");
    return false;
  }

  // What lies there is checked before the lock is taken (a refusal touches nothing), and again
  // once it is held, since another build may have put its disc there in between.
  for (const bool locked : {false, true}) {
    if (locked) {
      lock_ = Join(parent_, name_ + kLockSuffix);
      if (!TakeLock(error)) return false;
    }
    if (::lstat(Native(path_).constData(), &st) != 0) {
      if (errno != ENOENT) {
        error = QStringLiteral("cannot look at %1: %2").arg(path_, SystemError(errno));
        return false;
      }
      exists_ = false;
      continue;
    }
    struct stat parent;
    if (::stat(Native(parent_).constData(), &parent) != 0) {
      error = QStringLiteral("cannot look at %1: %2").arg(parent_, SystemError(errno));
      return false;
    }
    if (!S_ISDIR(st.st_mode)) {
      error = QStringLiteral("%1 is %2, not a disc folder")
                  .arg(given, S_ISLNK(st.st_mode) ? QStringLiteral("a link that appeared just now")
                                                  : QStringLiteral("a file"));
      return false;
    }
    // A rename cannot move a folder across file systems. A disc on a different device from its
    // parent could not be exchanged with the work folder made in the parent.
    if (st.st_dev != parent.st_dev) {
      error = QStringLiteral(
                  "%1 is a mount point: the new disc is made beside it and cannot take its "
                  "place; build into a folder inside it")
                  .arg(given);
      return false;
    }
    QStringList names;
    if (!List(path_, names, reason)) {
      error = QStringLiteral("cannot read %1: %2").arg(given, SystemError(reason));
      return false;
    }
    // A disc folder: empty, made by the builder, or holding the program only (the release
    // build puts the program there first).
    if (!names.isEmpty() && !names.contains(kManifestFile) && names != QStringList{kProgramFile}) {
      names.removeAll(kProgramFile);
      error = QStringLiteral(
                  "%1 is not a disc folder: it holds %2, which atlas-make did not make, and no %3; "
                  "build into a new or empty folder")
                  .arg(given, Some(names), kManifestFile);
      return false;
    }
    exists_ = true;
    // Kept from the locked pass: PutInPlace checks that the folder it swaps out is this one, and
    // Foreign refuses subfolders on another device.
    device_ = st.st_dev;
    inode_ = st.st_ino;
  }

  // The files the last build wrote. A manifest of an older builder listed only the top level.
  QFile manifest(Join(path_, kManifestFile));
  // A top-level name that is a folder on disk goes into ownFolders_. Inside such a folder, only
  // names matching BuilderFileName count as the builder's. Every other line is taken as one of the
  // builder's own files.
  if (exists_ && manifest.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : manifest.readAll().split('\n')) {
      const QString name = QString::fromUtf8(line);
      if (name.isEmpty()) continue;
      struct stat entry;
      const bool folder = !name.contains(QLatin1Char('/')) &&
                          ::lstat(Native(Join(path_, name)).constData(), &entry) == 0 &&
                          S_ISDIR(entry.st_mode);
      (folder ? ownFolders_ : ownFiles_).insert(name);
    }
  }

  // The sweep also removes a leftover with this process's own id, which would otherwise make the
  // mkdir below fail with EEXIST.
  SweepStaleWork();
  const QString work = Join(parent_, name_ + kWorkInfix + QString::number(::getpid()));
  if (::mkdir(Native(work).constData(), 0777) != 0) {
    error = QStringLiteral("cannot make %1: %2").arg(work, SystemError(errno));
    return false;
  }
  work_ = work;
  return true;
}

bool DiscFolder::TakeLock(QString& error) {
  const QByteArray name = Native(lock_);
  // Each retry follows a lock file that its holder removed. After 100 such races it gives up.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd =
        ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
      error = QStringLiteral("cannot make the lock %1: %2").arg(lock_, SystemError(errno));
      return false;
    }
    struct stat held;
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      error = QStringLiteral("%1 is in the way of the build's lock; move it away").arg(lock_);
      return false;
    }
    // The lock is not waited for: a held lock fails at once with EWOULDBLOCK and becomes the
    // "another atlas-make" message.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int reason = errno;
      ::close(fd);
      error = reason == EWOULDBLOCK
                  ? QStringLiteral(
                        "another atlas-make is building %1 (it holds %2); build again when it has "
                        "finished")
                        .arg(path_, lock_)
                  : QStringLiteral("cannot lock %1: %2").arg(lock_, SystemError(reason));
      return false;
    }
    struct stat named;
    // The destructor unlinks the lock while holding it. A waiter that then locks the unlinked file
    // finds a different inode under the name, and opens the name again.
    if (::lstat(name.constData(), &named) != 0 || named.st_dev != held.st_dev ||
        named.st_ino != held.st_ino) {
      ::close(fd);  // the build that held it has removed it: take the new one
      continue;
    }
    // Reads at most the mark's length (10 bytes). A new, empty file reads 0 and is accepted. A
    // shorter content is compared with the mark's first bytes only.
    char head[sizeof kLockMark - 1] = {};
    const ssize_t read = ::read(fd, head, sizeof head);
    if (read > 0 && QByteArray(head, read) != QByteArray(kLockMark, read)) {
      ::close(fd);
      error = QStringLiteral(
                  "%1 is in the way of the build's lock, and it is not atlas-make's; "
                  "move it away")
                  .arg(lock_);
      return false;
    }
    // The file becomes "atlas-make <pid>\n". A failed write does not matter, since the flock, not
    // the content, is the lock.
    const QByteArray mark = kLockMark + QByteArray(" ") + QByteArray::number(::getpid()) + '\n';
    if (::ftruncate(fd, 0) == 0) {
      [[maybe_unused]] const ssize_t written = ::pwrite(fd, mark.constData(), mark.size(), 0);
    }
    // The descriptor stays open until the destructor, because closing it would release the flock.
    lockFd_ = fd;
    return true;
  }
  error = QStringLiteral("cannot take the lock %1").arg(lock_);
  return false;
}

// Work folders of builds whose process is gone: a build that was killed, or an old disc that
// could not be removed. A folder whose process still runs is left alone.
void DiscFolder::SweepStaleWork() {
  QStringList names;
  int reason = 0;
  if (!List(parent_, names, reason)) return;
  // One to nine digits with no leading zero, the form QString::number gives a process id.
  static const QRegularExpression kProcess(QStringLiteral("^[1-9][0-9]{0,8}$"));
  const QString prefix = name_ + kWorkInfix;
  for (const QString& name : names) {
    if (!name.startsWith(prefix) || !kProcess.match(name.mid(prefix.size())).hasMatch()) continue;
    const auto process = static_cast<pid_t>(name.mid(prefix.size()).toInt());
    // kill with signal 0 only probes. A folder is removed when its id is this process or kill
    // reports ESRCH. Any other answer, such as EPERM for another user's live process, leaves it.
    if (process != ::getpid() && !(::kill(process, 0) != 0 && errno == ESRCH)) continue;
    QString why;
    // A folder that cannot be removed only adds a warning; the build goes on.
    if (!RemoveAll(Join(parent_, name), why))
      warnings_ << QStringLiteral("cannot remove %1, left by an earlier build: %2")
                       .arg(Join(parent_, name), why);
  }
}

void DiscFolder::Wrote(const QString& relative) {
  struct stat st;
  // A size of -1 records a file that could not be seen. No regular file has that size, so
  // PutInPlace reports it as lost.
  written_[relative] =
      ::lstat(Native(Join(work_, relative)).constData(), &st) == 0 ? st.st_size : -1;
}

bool DiscFolder::Foreign(const QString& root, std::vector<Entry>& entries, QString& error) const {
  entries.clear();
  // A file is the builder's if the old manifest lists it. A file also counts when it lies in a
  // folder the manifest listed as a whole and has a builder file name.
  const auto own = [&](const QString& relative) {
    return ownFiles_.count(relative) > 0 ||
           (ownFolders_.count(relative.section(QLatin1Char('/'), 0, 0)) > 0 &&
            BuilderFileName(relative));
  };
  std::function<bool(const QString&)> walk = [&](const QString& relative) {
    QStringList names;
    int reason = 0;
    const QString folder = relative.isEmpty() ? root : Join(root, relative);
    if (!List(folder, names, reason)) {
      error = QStringLiteral("cannot read %1: %2").arg(folder, SystemError(reason));
      return false;
    }
    // Only empty folders below the root become entries. A non-empty folder is described by the
    // entries inside it.
    if (names.isEmpty() && !relative.isEmpty()) entries.push_back({relative, true});
    for (const QString& name : names) {
      const QString child = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
      // Only the top-level manifest is skipped, since `child` carries the full relative path.
      if (child == kManifestFile) continue;
      struct stat st;
      if (::lstat(Native(Join(root, child)).constData(), &st) != 0) {
        error = QStringLiteral("cannot look at %1: %2").arg(Join(root, child), SystemError(errno));
        return false;
      }
      // lstat does not follow links, so a link to a folder is listed as an entry and not walked
      // into.
      if (!S_ISDIR(st.st_mode)) {
        if (!own(child)) entries.push_back({child, false});
      } else if (st.st_dev != device_) {
        error = QStringLiteral("%1 holds %2, a mount point, which atlas-make will not build over")
                    .arg(given_, child);
        return false;
      } else if (!walk(child)) {
        return false;
      }
    }
    return true;
  };
  return walk(QString());
}

bool DiscFolder::InTheWay(const Entry& entry, const std::set<QString>& planned,
                          const std::set<QString>& plannedFolders) const {
  // An entry is in the way when a planned file has its path. A file is also in the way when it
  // sits where a planned folder must be, or when a planned file is one of its ancestors. With
  // "000/012.bmp" planned, a file "000" is in the way, an empty folder "000" is not, and
  // "000/012.bmp/x" is.
  if (planned.count(entry.path) || (!entry.folder && plannedFolders.count(entry.path))) return true;
  for (qsizetype slash = entry.path.indexOf(QLatin1Char('/')); slash > 0;
       slash = entry.path.indexOf(QLatin1Char('/'), slash + 1)) {
    if (planned.count(entry.path.left(slash))) return true;
  }
  return false;
}

namespace {

// Every folder the files need: "B/BE/P007.JPG" adds "B" and "B/BE".
std::set<QString> FoldersOf(const std::set<QString>& files) {
  std::set<QString> folders;
  for (const QString& file : files) {
    for (qsizetype slash = file.indexOf(QLatin1Char('/')); slash > 0;
         slash = file.indexOf(QLatin1Char('/'), slash + 1))
      folders.insert(file.left(slash));
  }
  return folders;
}

// Keeps a file of the old disc in the new one: a hard link where possible, else a copy.
bool Keep(const QString& from, const QString& to, QString& error) {
  // A hard link shares the old file without copying it. When linking fails, a regular file is
  // copied and a link is recreated. Anything else reports the link's error.
  if (::link(Native(from).constData(), Native(to).constData()) == 0) return true;
  const int reason = errno;
  struct stat st;
  if (::lstat(Native(from).constData(), &st) == 0) {
    if (S_ISREG(st.st_mode)) {
      QFile file(from);
      if (file.copy(to)) return true;
      error = QStringLiteral("cannot keep %1: %2").arg(from, file.errorString());
      return false;
    }
    if (S_ISLNK(st.st_mode)) {
      std::error_code copyError;
      std::filesystem::copy_symlink(std::filesystem::path(Native(from).toStdString()),
                                    std::filesystem::path(Native(to).toStdString()), copyError);
      if (!copyError) return true;
    }
  }
  error = QStringLiteral("cannot keep %1: %2").arg(from, SystemError(reason));
  return false;
}

}  // namespace

bool DiscFolder::CheckRoom(const std::set<QString>& planned, QString& error) {
  // A folder that does not exist yet holds nothing that could be in the way.
  if (!exists_) return true;
  std::vector<Entry> foreign;
  if (!Foreign(path_, foreign, error)) return false;
  const std::set<QString> folders = FoldersOf(planned);
  QStringList inTheWay;
  for (const Entry& entry : foreign) {
    if (InTheWay(entry, planned, folders)) inTheWay << entry.path;
  }
  if (inTheWay.isEmpty()) return true;
  error = QStringLiteral(
              "%1 holds %2, which atlas-make did not make, where the edition puts its own files; "
              "move %3 away and build again")
              .arg(given_, Some(inTheWay),
                   inTheWay.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
  return false;
}

bool DiscFolder::PutInPlace(QString& error) {
  // What the builder did not make goes into the new disc where it was.
  std::set<QString> planned;
  // The plan is what was actually recorded by Wrote, not what CheckRoom was given. The disc is
  // walked again because it may have changed since.
  for (const auto& [path, size] : written_) planned.insert(path);
  const std::set<QString> folders = FoldersOf(planned);
  QStringList kept;
  if (exists_) {
    std::vector<Entry> foreign;
    if (!Foreign(path_, foreign, error)) return false;
    for (const Entry& entry : foreign) {
      if (InTheWay(entry, planned, folders)) {
        error = QStringLiteral(
                    "%1 came into %2 during the build, where the edition puts its own "
                    "files; move it away and build again")
                    .arg(entry.path, given_);
        return false;
      }
      const QString to = Join(work_, entry.path);
      // An empty folder is recreated itself; for a file, its parent folders are made first.
      if (!MakeFolders(entry.folder ? to : ParentOf(to), error)) return false;
      if (entry.folder) continue;
      if (!Keep(Join(path_, entry.path), to, error)) return false;
      kept << entry.path;
    }
  }

  QByteArray list;
  // Only the builder's files go into the manifest, sorted by the set's order, so the next build
  // again treats kept files as foreign.
  for (const QString& path : planned) list += path.toUtf8() + '\n';
  QFile manifest(Join(work_, kManifestFile));
  if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      manifest.write(list) != list.size() || !manifest.flush()) {
    error = QStringLiteral("cannot write %1: %2").arg(manifest.fileName(), manifest.errorString());
    return false;
  }
  manifest.close();

  // The work folder must hold everything before it takes the disc's place: another program may
  // have removed part of it.
  QStringList lost;
  // Written files must be regular and have the size recorded by Wrote. Kept entries only need to
  // exist.
  for (const auto& [path, size] : written_) {
    struct stat st;
    if (::lstat(Native(Join(work_, path)).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size != size)
      lost << path;
  }
  for (const QString& path : kept) {
    struct stat st;
    if (::lstat(Native(Join(work_, path)).constData(), &st) != 0) lost << path;
  }
  if (!lost.isEmpty()) {
    error = QStringLiteral(
                "the new disc in %1 lost %2 of its %3 files before it could take the disc's "
                "place (%4): another program changed it during the build")
                .arg(work_)
                .arg(lost.size())
                .arg(written_.size() + static_cast<size_t>(kept.size()))
                .arg(Some(lost));
    return false;
  }

  // One step: a new disc is renamed into place, an old one exchanged with the new.
  const QByteArray work = Native(work_), disc = Native(path_);
  // A new disc is renamed into place with RENAME_NOREPLACE, so a folder that appeared there
  // meanwhile is not overwritten.
  if (!exists_) {
    int result =
        ::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, disc.constData(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) {  // a file system without it
      struct stat st;
      // Where the flag is not supported, the disc path is checked first. Setting errno to EEXIST
      // in the comma expression makes the message below say it appeared.
      result = ::lstat(disc.constData(), &st) == 0 ? (errno = EEXIST, -1)
                                                   : ::rename(work.constData(), disc.constData());
    }
    if (result != 0) {
      error = errno == EEXIST
                  ? QStringLiteral("%1 appeared during the build; build again").arg(path_)
                  : QStringLiteral("cannot put the new disc in place at %1: %2")
                        .arg(path_, SystemError(errno));
      return false;
    }
    done_ = true;
    return true;
  }
  // After the exchange, work_ names the folder that was at the disc's path.
  if (::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, disc.constData(), RENAME_EXCHANGE) != 0) {
    error =
        QStringLiteral("cannot put the new disc in place at %1: %2").arg(path_, SystemError(errno));
    return false;
  }
  struct stat old;
  // That folder must be the one checked in Open. If the exchange back works, the new disc is in
  // work_ again with done_ false, and the destructor removes it.
  if (::lstat(work.constData(), &old) != 0 || !S_ISDIR(old.st_mode) || old.st_dev != device_ ||
      old.st_ino != inode_) {
    // Something else took the disc's place during the build: it goes back.
    if (::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, disc.constData(), RENAME_EXCHANGE) == 0) {
      error =
          QStringLiteral("%1 was replaced during the build; it is left as it is now").arg(path_);
    } else {
      // done_ keeps the destructor from removing work_, which now holds what had replaced the
      // disc.
      done_ = true;
      error = QStringLiteral(
                  "%1 was replaced during the build and the new disc took its place; what was "
                  "there is now %2")
                  .arg(path_, work_);
    }
    return false;
  }
  // From here work_ holds the old disc, and only the steps below decide whether it is removed.
  done_ = true;

  // The old disc goes, unless something came into it during the build that the new disc does
  // not hold.
  std::vector<Entry> late;
  QString walkError;
  QStringList missing;
  // The old disc is walked with the old manifest's sets. An entry absent at the same path in the
  // new disc came in during the build. A failed walk also keeps the old disc.
  if (!Foreign(work_, late, walkError)) missing << walkError;
  for (const Entry& entry : late) {
    struct stat st;
    if (::lstat(Native(Join(path_, entry.path)).constData(), &st) != 0) missing << entry.path;
  }
  if (!missing.isEmpty()) {
    const QString keep =
        Join(parent_, name_ + QStringLiteral(".old-") + QString::number(::getpid()));
    // When the rename fails, the old disc stays under its work name, and a later build's sweep
    // removes it once this process is gone.
    const bool moved = ::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, Native(keep).constData(),
                                   RENAME_NOREPLACE) == 0;
    warnings_ << QStringLiteral(
                     "the old disc is kept at %1: it holds %2, which the new disc does "
                     "not")
                     .arg(moved ? keep : work_, Some(missing));
    return true;
  }
  QString why;
  // A failed removal is only a warning: the new disc is already in place.
  if (!RemoveAll(work_, why))
    warnings_ << QStringLiteral("the old disc could not be removed and is left at %1: %2")
                     .arg(work_, why);
  return true;
}

}  // namespace builder
