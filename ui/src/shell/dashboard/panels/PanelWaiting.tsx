// What a Dashboard panel shows until the planner has sent what it draws.

export function PanelWaiting({ label, text }: { label: string; text: string }) {
  return (
    <section className="qm-dash-form" aria-label={label}>
      <p className="qm-dash-empty" role="status">
        {text}
      </p>
    </section>
  );
}
