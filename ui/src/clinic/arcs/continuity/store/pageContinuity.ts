// One continuity service per page session, following the session, its story
// days and the character records from its first use.

import { charactersOf, type CharacterSession } from "../../../../characters";
import { storyDaysOf, type StoryDaysSession } from "../../storydays";
import { ContinuityService, type ContinuitySession } from "./continuityService";

const services = new WeakMap<object, ContinuityService>();

/** The continuity of a session. */
export function continuityOf(session: ContinuitySession & StoryDaysSession & CharacterSession): ContinuityService {
  let service = services.get(session);
  if (!service) {
    const characters = charactersOf(session);
    service = new ContinuityService(session, storyDaysOf(session), {
      records: () => characters.records(),
      subscribe: (fn) => characters.store.subscribe(fn),
    });
    service.follow();
    services.set(session, service);
  }
  return service;
}
