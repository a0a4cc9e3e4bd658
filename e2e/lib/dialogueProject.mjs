// The lighthouse cast with scenes written as prose dialogue: named speakers,
// a pronoun to follow, and one speaker ("the old man") outside the cast.

import { castProject } from "./castProject.mjs";

const SPOKEN = {
  0: "<p>“The lamp is out again,” said Ada.</p><p>“Then we climb,” Bram said. “All two hundred steps of it.”</p><p>“I will light the way for you both,” said Cora, and held the lantern up.</p>",
  1: "<p>“She is breaking up on the rocks,” said Dov.</p><p>“Not before the dawn,” said the old man.</p><p>“We have until the tide turns,” Edda said.</p>",
  5: "<p>“Who kept the log that night?” asked Lune.</p><p>“I did,” said Ada. “Every hour of it.”</p>",
};

/** The cast project with dialogue in three of its scenes. */
export function dialogueProject() {
  const project = castProject();
  const [board] = project.planners;
  board.writingStyle = "book";
  board.notes = board.notes.map((n, i) => SPOKEN[i] ?? n);
  project.charBios = { ...project.charBios, Ada: { ...project.charBios.Ada, pronouns: "she/her" }, Bram: { pronouns: "he/him" } };
  return project;
}
