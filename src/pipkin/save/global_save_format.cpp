/*
 * Translates a GlobalSave to and from the object graph that nrbf reads and writes. Both directions
 * depend on the layouts: Encode lists values in layout order, while Decode asks for members by
 * name. Encode stores saveObjects twice, as a plain array and inside a list object, and Decode
 * reads each into its own vector.
 */
#include "pipkin/save/global_save.h"
#include "pipkin/save/nrbf/object_graph.h"

namespace Pipkin {
namespace {

using nrbf::BadStream;
using nrbf::Reference;
using enum nrbf::MemberKind;

// The order of the members is the order of the values in the file, so Encode's initializer has to
// follow it, and saves written with another order or spelling are not read.
const nrbf::ClassLayout kContainer{"Pipkin.SavedDataContainer",
                                   {{"hash", Int32}, {"json", String}, {"Restored", Boolean}}};
const nrbf::ClassLayout kList{"Pipkin.SavedDataContainerList",
                              {{"items", Class, "Pipkin.SavedDataContainer[]"}, {"size", Int32}}};
// Uses kList.name as it is built, so kList has to be defined above it.
const nrbf::ClassLayout kGlobalSave{"Pipkin.GlobalSave",
                                    {{"saveObjects", Class, "Pipkin.SavedDataContainer[]"},
                                     {"saveObjectsList", Class, kList.name},
                                     {"gameTime", Single},
                                     {"lastExitTime", DateTime},
                                     {"lastFlushTime", Single},
                                     {"Time", Single}}};
const nrbf::Library kLibrary{"Pipkin", {&kGlobalSave, &kList, &kContainer}};

// Fixed ids for the four single objects; containers count on from 5, so two of them get 5 and 6.
enum WrittenId { kRootId = 1, kArrayId, kListId, kItemsId, kFirstContainerId };

std::vector<SavedDataContainer> ReadContainers(const nrbf::ObjectGraph& graph, Reference array) {
  std::vector<SavedDataContainer> containers;
  for (const Reference item : graph.ArrayAt(array, kContainer).items) {
    const nrbf::Instance& stored = graph.InstanceAt(item, kContainer);
    containers.push_back(
        {stored.Get<int>("hash"), stored.Get<std::string>("json"), stored.Get<bool>("Restored")});
  }
  return containers;
}

std::vector<SavedDataContainer> ReadList(const nrbf::ObjectGraph& graph, Reference reference) {
  const nrbf::Instance& list = graph.InstanceAt(reference, kList);
  auto containers = ReadContainers(graph, list.Get<Reference>("items"));
  const int size = list.Get<int>("size");
  // The array may be longer than the list: size 3 with 4 items keeps the first 3. Checked before
  // resize, which would otherwise add blank containers for a size that is too large.
  if (size < 0 || size > std::ssize(containers)) throw BadStream("the list's size does not fit its items");
  containers.resize(size);
  return containers;
}

}  // namespace

GlobalSave GlobalSave::Decode(std::string_view bytes) {
  const nrbf::ObjectGraph graph = nrbf::Read(bytes, kLibrary);
  const nrbf::Instance& root = graph.InstanceAt(graph.root, kGlobalSave);
  return {.saveObjects = ReadContainers(graph, root.Get<Reference>("saveObjects")),
          .saveObjectsList = ReadList(graph, root.Get<Reference>("saveObjectsList")),
          .gameTime = root.Get<float>("gameTime"),
          .lastExitTime = root.Get<engine::DateTime>("lastExitTime"),
          .lastFlushTime = root.Get<float>("lastFlushTime"),
          .Time = root.Get<float>("Time")};
}

std::string GlobalSave::Encode() const {
  nrbf::ObjectGraph graph{.root = {kRootId}};
  nrbf::Array containers{&kContainer};
  for (int id = kFirstContainerId; const SavedDataContainer& container : saveObjects) {
    graph.objects[id] = nrbf::Instance{&kContainer, {container.hash, container.json, container.Restored}};
    containers.items.push_back({id++});
  }
  graph.objects[kRootId] = nrbf::Instance{
      &kGlobalSave, {Reference{kArrayId}, Reference{kListId}, gameTime, lastExitTime, lastFlushTime, Time}};
  graph.objects[kListId] = nrbf::Instance{&kList, {Reference{kItemsId}, int(saveObjects.size())}};
  // Two records with the same references, which the reader accepts because it forbids repeats only
  // within one array.
  graph.objects[kArrayId] = graph.objects[kItemsId] = containers;
  return nrbf::Write(graph, kLibrary);
}

}  // namespace Pipkin
