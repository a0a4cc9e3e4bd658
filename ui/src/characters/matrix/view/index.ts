// The Motivation Matrix window and its place in the application.

export { matrixFeature } from "./matrixFeature";
export { MatrixWindow, type MatrixWindowProps } from "./MatrixWindow";
export { MatrixDialogueSlot, type MatrixDialogueProps, type MatrixDialogueActions } from "./dialogueSlot";
