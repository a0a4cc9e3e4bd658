export {
  projectKeys,
  boardKeys,
  legacyBoardKeys,
  beatVersionsKeys,
  BOARD_FILE_NAMES,
  BOARD_LS_NAMES,
  projectFileNames,
  projectLsKeys,
  namespaceCopyKeys,
  sideFileOf,
  type ProjectKey,
  type ProjectKeyName,
  type BoardFileName,
} from "./model/projectKeys";
export { CONTAINER_REGISTRY_FILE, normaliseContainerRegistry, type ContainerRegistry, type PathBinding } from "./model/containerRegistry";
export { getCurrentProjectNs, setCurrentProjectNs } from "./currentProjectNs";
export { QUOTA_EXCEEDED_EVENT, readStoredItem, writeStoredItem, removeStoredItem } from "./browserStorage";
export {
  resolveNamespace,
  newNamespaceFor,
  moveNamespacePath,
  namespaceOfPath,
  pathOfNamespace,
  namespaceHasOwner,
  copyNamespaceStorage,
  copyBeatVersions,
  migrateLegacyBoardKeys,
  type NamespaceResolution,
} from "./resolveNamespace";
export { dropNamespaceCopies, dropOtherProjects, dropOtherBoardPhotos } from "./storageHousekeeping";
