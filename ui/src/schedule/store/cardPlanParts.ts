// What a scene card reads to show its plan line: the text for its uid and
// when to read it again; and its "Revise on…".

import { planTextOf, planVersion, subscribePlan } from "./planStore";
import { reviseOn } from "./taskParts";

export interface CardPlanParts {
  text(uid: string | null | undefined): string | null;
  subscribe(listener: () => void): () => void;
  snapshot(): unknown;
  reviseOn?(card: { uid: string; title: string; status: string | null }): void;
}

/** The plan lines of the page's plan context. */
export const cardPlanParts: CardPlanParts = { text: planTextOf, subscribe: subscribePlan, snapshot: planVersion, reviseOn };
