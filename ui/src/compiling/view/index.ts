// The Compile dialog's screens: the host the planner page places once.

export { CompileHost, BACKSTAGE_TEXT } from "./CompileHost";
export { CompileDialog, type CompileDialogProps, type PrintPreviewInput } from "./CompileDialog";
