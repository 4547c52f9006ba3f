// What the browser scripts share: a runner of named checks that counts them
// and says why one failed (with the last lines its pages logged), and the
// headless script's key, type and line events typed as real key presses.

// Makes a runner: `check(name, body)` runs body(problems); a thrown error is
// a failure with its message. Pages the check opened are given to `opened`
// so that a failure shows their console, and are closed when it fails (an
// open page would keep holding the folder for the next check).
export function checkRunner() {
  const runner = {passed: 0, failed: 0, pages: []};
  runner.opened = page => runner.pages.push(page);
  runner.check = async (name, body) => {
    const problems = [];
    runner.pages = [];
    try {
      await body(problems);
    } catch (e) {
      problems.push(`error: ${e.message || e}`);
    }
    runner.record(name, problems);
    for (const page of problems.length ? runner.pages : [])
      if (!page.isClosed()) await page.close();
  };
  // A check whose problems were gathered elsewhere.
  runner.record = (name, problems) => {
    for (const page of problems.length ? runner.pages : [])
      for (const line of (page.console || []).slice(-8)) problems.push(`console: ${line}`);
    if (problems.length === 0) {
      runner.passed++;
      return;
    }
    runner.failed++;
    console.log(`FAIL ${name}`);
    for (const p of problems.slice(0, 20)) console.log(`  ${p}`);
  };
  return runner;
}

// A headless script's key, type and line events as real key presses.
export async function typeScript(page, script) {
  const names = {Space: ' ', Esc: 'Escape', PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete',
                 Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight'};
  for (const line of script.split('\n')) {
    const m = /^(key|type|line) ?(.*)$/.exec(line);
    if (!m) continue;
    if (m[1] === 'key') await page.keyboard.press(m[2].length === 1 ? m[2] : names[m[2]] || m[2]);
    else await page.keyboard.type(m[2]);
    if (m[1] === 'line') await page.keyboard.press('Enter');
  }
}
