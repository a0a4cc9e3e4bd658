// The line a scene card shows when the writer's schedule plans it.

import { useSyncExternalStore } from "react";
import { CHAPTER_HEADER, PHOTO_CARD, TIME_CRAFT, type CardKind } from "../../model";
import { useCardHost, type CardPlanParts } from "./cardHost";
import "./PlanLine.css";

const NO_PLAN: CardPlanParts = { text: () => null, subscribe: () => () => {}, snapshot: () => 0 };

export function PlanLine({ uid, kind }: { uid: string | null; kind: CardKind | null }) {
  const plan = useCardHost().plan ?? NO_PLAN;
  useSyncExternalStore(plan.subscribe, plan.snapshot, plan.snapshot);
  if (kind === CHAPTER_HEADER || kind === TIME_CRAFT || kind === PHOTO_CARD) return null;
  const text = plan.text(uid);
  return text ? (
    <div className="qm-band qm-band-plan" title="Planned in your Schedule">
      {text}
    </div>
  ) : null;
}
