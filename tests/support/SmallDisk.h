#pragma once

#include <string>

namespace testing_support {

// A file system of a few kilobytes (tmpfs) mounted on a folder, to see what a full disk does to
// a write. The mount lives in a mount namespace of the test process's own, so it is gone with
// the process however the test ends. Mounting needs root; a test skips when mounted() is false.
class SmallDisk {
  public:
    explicit SmallDisk(std::string folder, int kilobytes = 16);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Takes up the space that is left, so that the next write of any size fails.
    void fill() const;
    // Turns the file system read-only, as a folder nobody may change (root included).
    void makeReadOnly() const;

  private:
    std::string folder_;
    bool mounted_ = false;
};

} // namespace testing_support
