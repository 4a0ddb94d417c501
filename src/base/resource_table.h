#pragma once
// The table of embedded resources, generated at build time from data/resources
// (one file per resource, named by its id: "1001.txt").

#include <cstddef>

namespace morvask::base {

struct EmbeddedResource {
  int id;
  const char* data;
  size_t size;
};

// Sorted by id.
const EmbeddedResource* EmbeddedResources();
size_t EmbeddedResourceCount();

}  // namespace morvask::base
