// The screens of the starting structures: the New Project dialog, the New
// Board chooser, and the hook that opens them from the planner page.

export { NewProjectDialog, type NewProjectDialogProps } from "./NewProjectDialog";
export {
  NewBoardChooser,
  WritingStylePicker,
  type NewBoardChooserProps,
  type NewBoardKind,
  type WritingStylePickerProps,
} from "./NewBoardChooser";
export { useStarterDialogs } from "./useStarterDialogs";
