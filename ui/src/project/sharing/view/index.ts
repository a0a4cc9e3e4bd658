// The screens of shared copies: the checklist of the material groups.

export { StripGroupChecklist, type StripGroupChecklistProps } from "./StripGroupChecklist";
