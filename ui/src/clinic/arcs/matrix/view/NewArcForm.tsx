// New arc: the kind, a name, a type, and Create. The arc then shows on its
// row, where its steps are built.

import { useState, type ComponentType } from "react";
import { ARC_KIND_META, type ArcKind } from "../../model";

const KINDS: { kind: ArcKind; label: string; placeholder: string }[] = [
  { kind: "sq", label: "Story Question", placeholder: "What is the story question?" },
  { kind: "pp", label: "Plant & Payoff", placeholder: "Name this plant…" },
  { kind: "kn", label: "Knowledge", placeholder: "Name this knowledge event…" },
];

/** What the type chooser is given. */
export interface TypePillsProps {
  kind: ArcKind;
  value: string;
  onChange(type: string): void;
}

export interface NewArcFormProps {
  initialKind: ArcKind;
  TypePills: ComponentType<TypePillsProps>;
  onCreate(kind: ArcKind, name: string, type: string): void;
}

export function NewArcForm({ initialKind, TypePills, onCreate }: NewArcFormProps) {
  const [kind, setKind] = useState<ArcKind>(initialKind);
  const [type, setType] = useState(ARC_KIND_META[initialKind].newType);
  const [name, setName] = useState("");
  const choose = (k: ArcKind) => {
    setKind(k);
    setType(ARC_KIND_META[k].newType);
  };
  const create = () => onCreate(kind, name, type);
  const meta = KINDS.find((k) => k.kind === kind)!;
  return (
    <form
      className="qm-arc-new"
      onSubmit={(e) => {
        e.preventDefault();
        create();
      }}
    >
      <div className="qm-arc-new-kinds" role="radiogroup" aria-label="Kind of arc">
        {KINDS.map((k) => (
          <button
            key={k.kind}
            type="button"
            role="radio"
            aria-checked={k.kind === kind}
            className={`qm-arc-new-kind${k.kind === kind ? " is-on" : ""}`}
            onClick={() => choose(k.kind)}
          >
            {k.label}
          </button>
        ))}
      </div>
      <label className="qm-arc-new-label">
        Name
        <input className="qm-arcs-field" autoFocus value={name} placeholder={meta.placeholder} onChange={(e) => setName(e.target.value)} />
      </label>
      <div className="qm-arc-new-label">
        Type
        <TypePills key={kind} kind={kind} value={type} onChange={setType} />
      </div>
      <p className="qm-arcs-hint">Then build its steps on its row.</p>
      <button type="submit" className="qm-arcs-button is-primary">
        Create
      </button>
    </form>
  );
}
