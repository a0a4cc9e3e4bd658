// The screens of writer/versions: its components and hooks.

export { useBeatVersionIndex } from "./useBeatVersionIndex";
export { VersionsPanel, versionsButtonLabel, type VersionsPanelProps } from "./VersionsPanel";
export { Audition, type AuditionProps } from "./Audition";
export { DraftConflictNoticeView, type DraftConflictNoticeProps } from "./DraftConflictNotice";
export { BeatVersionsSupport, type BeatVersionsSupportProps } from "./BeatVersionsSupport";
