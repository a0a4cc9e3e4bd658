// The Stem Studio's services: its settings kept in the project and the
// menu's request that opens it.

export { onStemStudioRequest, requestStemStudio } from "./stemStudioRequests";
export { readStudioSettings, writeStudioSettings, type StudioSettingsHost } from "./studioStore";
