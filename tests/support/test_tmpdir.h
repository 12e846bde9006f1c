// Fresh scratch folders for tests that write files.
#pragma once
#include <string>

// Creates an empty folder under the system's temporary folder, unique to this process
// and name, and returns its path. The folder is removed when the process ends.
std::string vxm_test_tmpdir(const std::string& name);
