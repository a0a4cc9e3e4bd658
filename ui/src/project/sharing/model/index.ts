// The pure parts of shared copies: the material groups and the stripping.

export { STRIP_GROUPS, STRIP_GROUP_IDS, stripSaveData, type StripGroup, type StripGroupId } from "./stripGroups";
