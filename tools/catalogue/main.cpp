// kestrano-catalogue OUTPUT_DIR: writes catalogue.bin and certificates.txt into OUTPUT_DIR after
// checking them with the same checks the companion tool runs.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "rules/CatalogueCheck.h"
#include "rules/Certificates.h"
#include "tools/catalogue/Generator.h"

namespace {

// The file is opened with trunc, so an existing file is replaced. A stream that failed to open
// also fails the write, so the final check reports both a failed open and a failed write.
bool writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for wrong usage and 1 when a layout cannot be built, the checks find faults or a file
// cannot be written. It returns 0 only when both files are written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kestrano-catalogue OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const auto generated =
      kestrano::catalogue::generateCatalogue(kestrano::catalogue::kCatalogueSeed);
  if (generated.bytes.empty()) {
    std::cerr << "kestrano-catalogue: a layout could not be built\n";
    return 1;
  }
  // Every fault is printed before deciding. Nothing is written unless the list is empty, so a
  // catalogue that fails its checks never reaches the folder.
  const auto faults = kestrano::verifyCatalogue(generated.bytes, generated.certificates);
  for (const std::string& f : faults) std::cerr << f << '\n';
  if (!faults.empty()) {
    std::cerr << "kestrano-catalogue: " << faults.size() << " faults, nothing written\n";
    return 1;
  }
  const std::string certificates = kestrano::formatCertificates(generated.certificates);
  std::error_code ec;
  // The error-code form keeps this call from throwing. If the folder still does not exist, opening
  // the first file fails and that is reported as a write failure below.
  std::filesystem::create_directories(folder, ec);
  // Because of short-circuiting, certificates.txt is not attempted once catalogue.bin fails.
  if (!writeFile(folder / "catalogue.bin", generated.bytes.data(), generated.bytes.size()) ||
      !writeFile(folder / "certificates.txt", certificates.data(), certificates.size())) {
    std::cerr << "kestrano-catalogue: cannot write into " << folder << '\n';
    return 1;
  }
  return 0;
}
