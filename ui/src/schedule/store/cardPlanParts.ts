// What a scene card reads to show its plan line: the text for its uid and
// when to read it again.

import { planTextOf, planVersion, subscribePlan } from "./planStore";

export interface CardPlanParts {
  text(uid: string | null | undefined): string | null;
  subscribe(listener: () => void): () => void;
  snapshot(): unknown;
}

/** The plan lines of the page's plan context. */
export const cardPlanParts: CardPlanParts = { text: planTextOf, subscribe: subscribePlan, snapshot: planVersion };
