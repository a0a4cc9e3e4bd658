// The pure parts of shared copies: the material groups, the stripping, which
// groups a record holds, the sheet's texts and the shared-copy banner's.

export { STRIP_GROUPS, STRIP_GROUP_IDS, stripSaveData, type StripGroup, type StripGroupId } from "./stripGroups";
export { sharedCopyRecord } from "./sharedCopyRecord";
export { groupsWithContent, isEmptyValue, valuesAlike } from "./groupsWithContent";
export { SHEET_TITLE, SHEET_INTRO, SHEET_CANCEL, offeredGroups, untickedGroups, sheetSummary, type KeptGroups } from "./sheetTexts";
export { SHARED_COPY_TITLE, SHARED_COPY_DISMISS, removedByStamp, sharedCopyText } from "./sharedCopyBanner";
