// The type chooser of an arc as pills in the kind's order. It stands in for
// the Arcs panel's own chooser until that lands beside this one.

import { ARC_KIND_META, type ArcKind } from "../../model";

export function SideTypePills({ kind, value, onChoose }: { kind: ArcKind; value: string; onChoose(type: string): void }) {
  return (
    <div className="qm-arcside-pills" role="radiogroup" aria-label="Type">
      {ARC_KIND_META[kind].types.map((t) => (
        <button
          key={t.type}
          type="button"
          role="radio"
          aria-checked={t.type === value}
          className={`qm-arcside-pill${t.type === value ? " is-on" : ""}`}
          style={t.type === value ? { background: t.color, borderColor: t.color } : { color: t.color, borderColor: t.color }}
          onClick={() => t.type !== value && onChoose(t.type)}
        >
          {t.label}
        </button>
      ))}
    </div>
  );
}
