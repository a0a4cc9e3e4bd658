// A text field of one arc written as typed: the typing is one undo step.

import type { ArcKind } from "../../model";
import type { ArcSideService } from "./useSideContext";
import type { SideArc } from "../model";
import { useTypingStep } from "./useTypingStep";

export interface ArcTextFieldProps {
  kind: ArcKind;
  arc: SideArc;
  service: ArcSideService;
  field: string;
  label: string;
  placeholder: string;
}

export function ArcTextField({ kind, arc, service, field, label, placeholder }: ArcTextFieldProps) {
  const step = useTypingStep();
  const value = arc[field];
  return (
    <textarea
      className="qm-arcside-narrative"
      aria-label={label}
      placeholder={placeholder}
      value={typeof value === "string" ? value : ""}
      onFocus={step.onFocus}
      onChange={(e) => service.patch(kind, arc.id, { [field]: e.target.value }, step.next())}
    />
  );
}
