#include "services/storage/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file.h"

namespace {

void set_error(std::string* error, const char* step, const std::string& path, int err) {
  if (!error) return;
  *error = step;
  *error += " ";
  *error += path;
  *error += ": ";
  *error += std::strerror(err);
}

std::string folder_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool write_file_atomically(const std::string& path, std::string_view bytes, std::string* error) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    set_error(error, "cannot create", temp, errno);
    return false;
  }
  ::fchmod(fd, 0644);  // as an ordinary new file; mkostemp makes it private
  if (!write_all(fd, bytes)) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    set_error(error, "cannot write", temp, err);
    return false;
  }
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    set_error(error, "cannot flush", temp, err);
    return false;
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    set_error(error, "cannot close", temp, err);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    set_error(error, "cannot replace", path, err);
    return false;
  }
  // The rename is durable only once the folder's entry is on disk. The new file is in place
  // by now, so a folder that cannot be flushed is not a failed save.
  const int dir = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

FileReadStatus read_whole_file_bounded(const std::string& path, std::string& out, std::string* error,
                                       uint64_t max_bytes) {
  out.clear();
  // Folders, pipes and devices are not save files; a pipe would also block the game.
  const int fd = open_regular_file(path.c_str());
  if (fd < 0) {
    const int err = errno;
    set_error(error, "cannot open", path, err);
    return err == ENOENT ? FileReadStatus::missing : FileReadStatus::failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    set_error(error, "cannot read", path, err);
    return FileReadStatus::failed;
  }
  if (static_cast<uint64_t>(st.st_size) > max_bytes) {
    ::close(fd);
    set_error(error, "too large", path, EFBIG);
    return FileReadStatus::too_large;
  }
  out.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      out.clear();
      set_error(error, "cannot read", path, err);
      return FileReadStatus::failed;
    }
    if (n == 0) break;  // the file shrank since fstat
    got += static_cast<size_t>(n);
  }
  out.resize(got);
  ::close(fd);
  return FileReadStatus::ok;
}
