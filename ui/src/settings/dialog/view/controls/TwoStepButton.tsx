// A button for something that cannot be taken back: the first click arms it
// (red, with its armed label), a second click within four seconds fires it.

import { useEffect, useState } from "react";

/** How long an armed button waits for its second click. */
export const ARMED_MS = 4000;

/** Props of `TwoStepButton`. */
export interface TwoStepButtonProps {
  label: string;
  armedLabel: string;
  onConfirm(): void;
}

/** A button that asks for a second click before it acts. */
export function TwoStepButton({ label, armedLabel, onConfirm }: TwoStepButtonProps) {
  const [armed, setArmed] = useState(false);
  useEffect(() => {
    if (!armed) return;
    const t = setTimeout(() => setArmed(false), ARMED_MS);
    return () => clearTimeout(t);
  }, [armed]);
  return (
    <button
      type="button"
      className={armed ? "qm-settings-button qm-settings-button-armed" : "qm-settings-button"}
      onClick={() => {
        if (!armed) {
          setArmed(true);
          return;
        }
        setArmed(false);
        onConfirm();
      }}
    >
      {armed ? armedLabel : label}
    </button>
  );
}
