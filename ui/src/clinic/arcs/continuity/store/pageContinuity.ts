// One continuity service per page session, following the session, its story
// days, the character records and the Story Timeline's zones from its first use.

import { charactersOf, type CharacterSession } from "../../../../characters";
import { zonesOf } from "../../../../schedule/storytimeline";
import { storyDaysOf, type StoryDaysSession } from "../../storydays";
import { ContinuityService, type ContinuitySession } from "./continuityService";

const services = new WeakMap<object, ContinuityService>();

/** The continuity of a session. */
export function continuityOf(session: ContinuitySession & StoryDaysSession & CharacterSession): ContinuityService {
  let service = services.get(session);
  if (!service) {
    const characters = charactersOf(session);
    service = new ContinuityService(
      session,
      storyDaysOf(session),
      {
        records: () => characters.records(),
        subscribe: (fn) => characters.store.subscribe(fn),
      },
      zonesOf(session),
    );
    service.follow();
    services.set(session, service);
  }
  return service;
}
