// Story objects: the things a story turns on, tagged on scene cards, with
// what happens to each in every scene and who holds it.

export * from "./model";
export { ObjectsStore, type ObjectsSession, type ObjectsSnapshot } from "./objectsStore";
export { objectsOf, objectsOwner } from "./pageObjects";
export {
  onObjectsRequest,
  requestObjectEngine,
  requestObjectScan,
  setObjectsWindow,
  objectsWindowOpen,
  takeObjectScan,
  type ObjectsRequest,
} from "./objectRequests";
export { proseObjectsOf } from "./proseObjects";
export { newObjectScene } from "./newObjectScene";
