// Micro-Revision's screens: the full-window view and the Beat Writer's hook.

export { MicroRevision, type MicroRevisionProps, type MicroRevisionLook } from "./MicroRevision";
export { useMicroRevision, type MicroRevisionHost } from "./useMicroRevision";
