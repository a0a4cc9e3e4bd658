// The objects' checks for 100 objects over a board of 300 scenes (each
// object on 30 of them with events and holders, every scene with a cast, a
// place and a clock), from the board to the findings (target: under 20 ms).

import { bench, describe } from "vitest";
import { boardFrame } from "./objectPlaces";
import { objectChecks, type SceneFacts } from "./objectChecks";
import { OBJECT_EVENTS } from "./objectRecord";
import { sceneBoard, taggedObject } from "./testObjects";

const SCENES = 300;
const board = sceneBoard(SCENES, [7, 77, 177]);
const CAST = ["Mara", "Ren", "Ivo", "Tam", "Oda"];
const facts = new Map<string, SceneFacts>();
for (let i = 0; i < SCENES; i++)
  facts.set(`u${i}`, {
    characters: CAST.slice(i % 3, (i % 3) + 2),
    location: ["Dock", "Mill", "Keep"][i % 3],
    clock: `2024-03-${String(1 + (i % 28)).padStart(2, "0")}|${String(i % 24).padStart(2, "0")}:00`,
    day: 1 + Math.floor(i / 10),
    dayTime: `${1 + Math.floor(i / 10)}|morning`,
    track: null,
  });
const objects = Array.from({ length: 100 }, (_, k) => {
  const uids = Array.from({ length: 30 }, (_, j) => `u${(k * 7 + j * 10) % SCENES}`);
  const steps = Object.fromEntries(uids.map((u, j) => [u, { event: OBJECT_EVENTS[(k + j) % 12].id, holder: CAST[(k + j) % 5] }]));
  return taggedObject(`Object ${k}`, uids, steps, { tier: k % 3 === 0 ? "key" : "supporting", plantIds: [`p${k}`] });
});
const plants = objects.map((_, k) => ({ id: `p${k}`, name: `Plant ${k}`, cardUid: `u${k}`, endCardUid: `u${k + 100}` }));

describe("the objects' checks", () => {
  bench("100 objects over 300 scenes", () => {
    objectChecks({ objects, frame: boardFrame(board), facts, plants });
  });
});
