// Scrivener packages: the binder of a project, its project document and RTF
// files, as the list of files the shell writes in one step.

export { buildScrivPackage, cleanPackageName, scrivProjectOf, scrivxName, suggestedPackageName, type PackageTools } from "./scrivPackage";
export { projectBinder, type ScrivProject } from "./projectBinder";
export { rtfDocument, rtfEscape, type RtfPara } from "./scrivRtf";
export { scrivxDocument, scrivTime, keywordIds } from "./scrivx";
export { walkBinder, type BinderItem } from "./binderItem";
