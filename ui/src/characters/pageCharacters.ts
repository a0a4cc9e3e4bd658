// One characters service per page session: the owner of the characters'
// project keys and the operations the planner page wires to its cards.

import { hostWriteJson, IS_DESKTOP } from "../bridge";
import { pageStorage } from "../kit/storage";
import type { ProjectSessionApi } from "../project/session";
import { CharacterService, type CharacterSession } from "./characterService";
import { CharacterStore } from "./characterStore";

const services = new WeakMap<object, CharacterService>();

function pageStore(): CharacterStore {
  const store = new CharacterStore({
    storage: pageStorage(),
    desktop: IS_DESKTOP,
    writeSideFile: (name, value) => void hostWriteJson(name, value),
    setTimer: (fn, ms) => setTimeout(fn, ms),
    clearTimer: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
  });
  // Links and aliases still waiting, and the profiles and notes, are written once more as the page goes.
  if (typeof window !== "undefined") window.addEventListener("pagehide", () => store.flush(["charProfiles", "charNotes"]));
  return store;
}

/** The characters of a session, made (and following the page) on first use. */
export function charactersOf(session: CharacterSession): CharacterService {
  let service = services.get(session);
  if (!service) {
    service = new CharacterService(session, pageStore());
    service.follow();
    services.set(session, service);
  }
  return service;
}

/** The characters' part in the project file. */
export const charactersFeature = {
  id: "characters",
  owner: (session: ProjectSessionApi) => charactersOf(session).owner(),
  slotScope: (session: ProjectSessionApi) => charactersOf(session).scopeSource(),
  undo: (session: ProjectSessionApi) => [charactersOf(session).undoOwner()],
} as const;
