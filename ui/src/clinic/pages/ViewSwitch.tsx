// The switch between a list's three views: card grid, list and quick scan.

import { Segmented } from "../../library/view";

export type ListView = "grid" | "list" | "scan";

/** The view switch; with `full` false only the card grid is offered. */
export function ViewSwitch({
  value,
  onChange,
  full = true,
  scanTitle = "Quick scan",
}: {
  value: ListView;
  onChange(v: ListView): void;
  full?: boolean;
  scanTitle?: string;
}) {
  const options = [
    { value: "grid" as const, label: "⊞", title: "Card grid" },
    ...(full
      ? [
          { value: "list" as const, label: "☰", title: "List view" },
          { value: "scan" as const, label: "≡≡", title: scanTitle },
        ]
      : []),
  ];
  return <Segmented label="View" value={value} options={options} onChange={onChange} />;
}
