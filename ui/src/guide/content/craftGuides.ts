import type { GuideGroup } from "../model";

const OWN_PROJECT = "Works on any project of yours: open one with **File ▸ Open…**.";

export const CRAFT_GROUP: GuideGroup = {
  id: "craft",
  label: "Story craft",
  guides: [
    {
      id: "craft-cards",
      title: "Using the craft cards on your scenes",
      summary: "Borrow a technique from the card library and use it on a scene.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Open **Navigate ▸ The Clinic** or **Navigate ▸ Index** to browse the technique cards; heart the ones you want close at hand.",
          noPicture: true,
        },
        {
          id: "s07",
          text: "Your hearted cards wait in the **Card Dock**'s favourites. Drag one onto a scene to remember the technique you meant to use there.",
          noPicture: true,
        },
      ],
    },
    {
      id: "mystery",
      title: "Track a mystery",
      summary: "Keep the clues, the secrets and what the reader knows in step.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "A mystery is a question the reader carries, clues planted on the way, and secrets some characters keep from others. Each has its own list.",
          noPicture: true,
        },
        {
          id: "s04",
          text: "**Story Knowledge** on the toolbar (or **Add ▸ Story Knowledge**) records who learns a secret and in which scene, so nobody acts on what they cannot know yet.",
        },
        {
          id: "s08",
          text: "**Story Questions** holds the mystery itself: mark the scene that raises it, the scenes that keep it alive, and the one that answers it.",
        },
      ],
    },
    {
      id: "story-time",
      title: "Keep story time straight",
      summary: "Give scenes their days and hours, and see the story in the order it happens.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s05",
          text: "Open **View ▸ Story Timeline**. Each scene can carry the day it takes place, whatever its place in the book.",
        },
        {
          id: "s02",
          text: "The **Story Timeline** lays the scenes out in story order, so a flashback or two threads told side by side can be checked against the clock.",
          noPicture: true,
        },
      ],
    },
    {
      id: "continuity",
      title: "Check your story's continuity",
      summary: "Let the checks find what contradicts itself before a reader does.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "Open **View ▸ Continuity**. It lists what does not add up: a character in two places at once, a fact that changes, a thread that stops.",
        },
        {
          id: "s02",
          text: "Mend each entry in the scene it names; open the list again to see what is left.",
          noPicture: true,
        },
      ],
    },
    {
      id: "reading-waveform",
      title: "Reading the waveform",
      summary: "See the rise and fall of pace across the whole board in one strip.",
      example: OWN_PROJECT,
      steps: [
        {
          id: "s01",
          text: "The strip over the board draws the **Speed**, **Demand** and **Tension** of every card, in board order. **View ▸ Waveform** shows or hides it.",
        },
        {
          id: "s02",
          text: "Long flat stretches are where readers drift; a run of peaks with no rest tires them. Set a card's dots on the board and the strip follows.",
          noPicture: true,
        },
      ],
    },
    {
      id: "dialogue",
      title: "Who's talking: dialogue across your book",
      summary: "See who speaks, how much and to whom.",
      example: "Works on a project whose scenes have prose.",
      steps: [
        {
          id: "s01",
          text: "Choose **Reports ▸ Dialogue**. The report shows who speaks, how much, and to whom, across the book.",
        },
        {
          id: "s02",
          text: "A character with a large part and few lines, or two who never speak to each other, is a place to look again.",
          noPicture: true,
        },
      ],
    },
    {
      id: "reports",
      title: "Reading your story's reports",
      summary: "What the reports measure and when each one helps.",
      example: "Works on a project with scenes and prose.",
      steps: [
        {
          id: "s01",
          text: "The **Reports** menu lists every report: **Story Health** for an overview, **Reader Experience** for pacing, **Character Presence** for who is on the page and when.",
        },
        {
          id: "s02",
          text: "Each report reads the project as it is now; edit the board and open it again to see the change.",
          noPicture: true,
        },
      ],
    },
  ],
};
