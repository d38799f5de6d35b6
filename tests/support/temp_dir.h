// A folder of one's own for a test, made empty on construction and removed
// with everything in it on destruction.
#ifndef LORVANE_TESTS_SUPPORT_TEMP_DIR_H_
#define LORVANE_TESTS_SUPPORT_TEMP_DIR_H_

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lorvane {

class TempDir {
 public:
  // `label` names the folder for whoever finds it left behind by a crash.
  explicit TempDir(const std::string& label)
      : path_(std::filesystem::temp_directory_path() /
              ("lorvane_" + label + "_" + std::to_string(getpid()) + "_" +
               std::to_string(next_number_++))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `bytes` to the file `name` inside the folder, exactly.
  std::filesystem::path Write(const std::string& name,
                              const std::string& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  // The bytes of the file `file`.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  static inline int next_number_ = 0;
  std::filesystem::path path_;
};

}  // namespace lorvane

#endif  // LORVANE_TESTS_SUPPORT_TEMP_DIR_H_
