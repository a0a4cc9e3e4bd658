// The Motivation Matrix's Dialogue view in the application's feature list:
// the Matrix window and the dialogue reading meet here, on the shell's side.

import { MatrixDialogueProvider } from "./MatrixDialogueReport";

export const matrixDialogueFeature = {
  id: "matrixDialogue",
  providers: [MatrixDialogueProvider],
} as const;
