// The lighthouse cast's project with a story to step through: the opening
// of each scene's writing, and its Speed and Tension.
import { castProject } from "./castProject.mjs";

const OPENINGS = [
  "The lamp failed at ten past nine, and the whole coast went dark with it.",
  "Dov saw the boat first, a white hull caught on the teeth of the rocks.",
  "Bram and Finn went through the keeper's ledger line by line, looking for the missing night.",
  "The inn was full for the first time since the storm, and nobody wanted to talk about the light.",
  "By morning the glass had dropped again and the harbour was emptying.",
  "The inquiry met in the school room, with the ledger open on the teacher's desk.",
  "Cora's letters reached the mainland long before she did.",
  "They carried the new lens up the stairs together, one step at a time.",
];
const TENSION = [3, 5, 2, 2, 5, 3, 2, 4];
const SPEED = ["Acceleration", "Acceleration", "Static", "Deceleration", "Acceleration", "Static", "Deceleration", "Static"];

/** The cast project, each scene given its writing and its Speed and Tension. */
export function storyStepsProject() {
  const project = castProject();
  const board = project.planners[0];
  board.notes = [...OPENINGS.map((t) => `<p>${t}</p><p>More followed.</p>`), null];
  board.slotSwt = [...TENSION.map((t, i) => ({ t, s: SPEED[i] })), null];
  return project;
}

/** Chooses a character on the Character Map as a click on its node does. */
export function chooseOnMap(driver, name) {
  return driver.executeScript(
    `const g = [...document.querySelectorAll(".qm-charmap-node")].find((n) => n.dataset.name === arguments[0]);
     g.dispatchEvent(new PointerEvent("pointerdown", { bubbles: true, button: 0 }));
     document.querySelector(".qm-charmap-canvas").dispatchEvent(new PointerEvent("pointerup", { bubbles: true, button: 0 }));`,
    name,
  );
}
