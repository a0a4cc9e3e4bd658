// The review dialog of untagged mentions, shown by the scans that find them.

export { MentionsDialog, type MentionsDialogProps } from "./MentionsDialog";
