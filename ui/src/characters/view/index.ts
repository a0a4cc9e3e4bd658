// The characters' screens.

export { CharacterMotivationsDialog, type CharacterMotivationsDialogProps, type SceneGoals } from "./CharacterMotivationsDialog";
