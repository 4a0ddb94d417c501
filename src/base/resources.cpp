/*
 * Finds text by numeric id, in the given fixtures first and otherwise by binary search in the
 * embedded table. The views returned point into that storage without copying, so fixture text must
 * outlive its view.
 */
#include "base/resources.h"

#include <algorithm>

#include "base/resource_table.h"

namespace morvask::base {

std::optional<std::string_view> GetTextResource(int id) {
  const EmbeddedResource* begin = EmbeddedResources();
  const EmbeddedResource* end = begin + EmbeddedResourceCount();
  const EmbeddedResource* it =
      std::lower_bound(begin, end, id, [](const EmbeddedResource& r, int key) { return r.id < key; });
  // lower_bound stops at the first id not below the wanted one, which may be a larger id.
  if (it == end || it->id != id) return std::nullopt;
  std::string_view bytes(it->data, it->size);
  while (!bytes.empty() && bytes.back() == '\0') bytes.remove_suffix(1);
  return bytes;
}

std::optional<std::string_view> GetTextResource(const ResourceFixtures& fixtures, int id) {
  auto it = fixtures.find(id);
  if (it == fixtures.end()) return GetTextResource(id);
  std::string_view bytes(it->second);
  while (!bytes.empty() && bytes.back() == '\0') bytes.remove_suffix(1);
  return bytes;
}

}  // namespace morvask::base
