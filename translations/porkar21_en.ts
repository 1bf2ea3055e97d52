<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Application</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません</source>
        <translation>Help file %1 not found</translation>
    </message>
</context>
<context>
    <name>Attempt</name>
    <message>
        <source>第%1問:</source>
        <translation>Problem %1:</translation>
    </message>
    <message>
        <source>第%1問:%2%3</source>
        <translation>Problem %1: %2 %3</translation>
    </message>
    <message>
        <source>正解です</source>
        <translation>Solved!</translation>
    </message>
    <message>
        <source>珠数オーバーです</source>
        <translation>Out of stones</translation>
    </message>
    <message>
        <source>三々禁です</source>
        <translation>Double three: forbidden</translation>
    </message>
    <message>
        <source>四々禁です</source>
        <translation>Double four: forbidden</translation>
    </message>
    <message>
        <source>長連禁です</source>
        <translation>Overline: forbidden</translation>
    </message>
    <message>
        <source>次はどこかな？</source>
        <translation>Where next?</translation>
    </message>
    <message>
        <source>白五連です</source>
        <translation>White made five</translation>
    </message>
    <message>
        <source>問題ファイルが見つかりません</source>
        <translation>Problem file not found</translation>
    </message>
    <message>
        <source>データファイルが異常です</source>
        <translation>The data file is damaged</translation>
    </message>
    <message>
        <source>黒二手で四三勝ちは？</source>
        <translation>Black: four-three in two?</translation>
    </message>
    <message>
        <source>解答を再生中</source>
        <translation>Playing the solution</translation>
    </message>
    <message>
        <source>これが解答です</source>
        <translation>This is the solution</translation>
    </message>
    <message>
        <source>解説の手順です</source>
        <translation>The explained line</translation>
    </message>
    <message>
        <source>もう勝てません。やり直しましょう</source>
        <translation>No win left. Start again</translation>
    </message>
    <message>
        <source>一手戻せば勝てます (Ctrl+Z)</source>
        <translation>Undo your last stone to win (Ctrl+Z)</translation>
    </message>
    <message>
        <source>%1 作</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>ポルカラ</source>
        <translation>Porkar</translation>
    </message>
    <message>
        <source>第%1問:%2</source>
        <translation>Problem %1: %2</translation>
    </message>
    <message>
        <source>第%1問:%2 %3</source>
        <translation>Problem %1: %2 %3</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <source>コレクションを開く</source>
        <translation>Open collection</translation>
    </message>
    <message>
        <source>新しい問題集</source>
        <translation>New collection</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>問題の数</source>
        <translation>Number of problems</translation>
    </message>
    <message>
        <source>問題集のフォルダが作れません</source>
        <translation>Cannot make the collection&apos;s folder</translation>
    </message>
    <message>
        <source>%1の問題を作っています</source>
        <translation>Making %1 problems</translation>
    </message>
    <message>
        <source>問題集が書き込めません (%1)</source>
        <translation>Cannot write the collection (%1)</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>石の数が違います (黒%1 白%2)</source>
        <translation>Stone counts differ (B%1 W%2)</translation>
    </message>
    <message>
        <source>盤上に五があります</source>
        <translation>A five is on the board</translation>
    </message>
    <message>
        <source>黒石を置いてください</source>
        <translation>Place black stones</translation>
    </message>
    <message>
        <source>一手で五ができます</source>
        <translation>Black makes five at once</translation>
    </message>
    <message>
        <source>初手が複数: %1</source>
        <translation>Several keys: %1</translation>
    </message>
    <message>
        <source>初手 %1 だけが勝ち</source>
        <translation>Only %1 wins</translation>
    </message>
    <message>
        <source>黒の勝ちはありません</source>
        <translation>Black has no win</translation>
    </message>
    <message>
        <source>%1 はこの白に勝てません</source>
        <translation>%1 loses to this White</translation>
    </message>
    <message>
        <source>%1 は白 %2 で止まる</source>
        <translation>%1 is stopped by W %2</translation>
    </message>
    <message>
        <source>判定中…</source>
        <translation>Judging…</translation>
    </message>
    <message>
        <source>いまの問題から作りますか？
(いいえ: 空の盤から)</source>
        <translation>Start from the current problem?
(No: from an empty board)</translation>
    </message>
    <message>
        <source>問題を作る 黒%1 白%2</source>
        <translation>Composing B%1 W%2</translation>
    </message>
    <message>
        <source>作者の名前</source>
        <translation>Author&apos;s name</translation>
    </message>
    <message>
        <source>作者の名前は空白と [ ] を含まない 20 文字までにしてください</source>
        <translation>The author&apos;s name: up to 20 characters, without spaces and [ ]</translation>
    </message>
    <message>
        <source>問題を加える問題集</source>
        <translation>Collection to add the problem to</translation>
    </message>
    <message>
        <source>問題集に加えました</source>
        <translation>Added to the collection</translation>
    </message>
    <message>
        <source>問題ファイルが作れません</source>
        <translation>Cannot make the problem file</translation>
    </message>
    <message>
        <source>問題 %1 としては %2</source>
        <translation>As problem %1: %2</translation>
    </message>
    <message>
        <source>盤面を書き出す</source>
        <translation>Export board</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>%1? 白 %2 で白の四 (%3)。黒が止めた後、四三が残りません</source>
        <translation>%1? W %2 makes a white four (%3); once Black blocks it, no four-three is left</translation>
    </message>
    <message>
        <source>%1? 白 %2 が四を止め、四三が残りません</source>
        <translation>%1? White %2 blocks the four; no four-three is left</translation>
    </message>
    <message>
        <source>%1? 白のどの手にも勝てません</source>
        <translation>%1? Beats none of White&apos;s answers</translation>
    </message>
    <message>
        <source>正解 %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>ほか %1 手</source>
        <translation>%1 other answers</translation>
    </message>
    <message>
        <source>五連</source>
        <translation>five</translation>
    </message>
    <message>
        <source>白 %1:%2</source>
        <translation>White %1: %2</translation>
    </message>
    <message>
        <source>まだ解いていません。解説を見ますか？</source>
        <translation>Not solved yet. See the explanation?</translation>
    </message>
    <message>
        <source>解説 第%1問</source>
        <translation>Explanation: problem %1</translation>
    </message>
    <message>
        <source>この問題には一つだけの正解がありません</source>
        <translation>This problem has no single key</translation>
    </message>
    <message>
        <source>三々禁</source>
        <translation>double three</translation>
    </message>
    <message>
        <source>四々禁</source>
        <translation>double four</translation>
    </message>
    <message>
        <source>長連禁</source>
        <translation>overline</translation>
    </message>
    <message>
        <source>%1? 白に三 (%3) があり、黒は四で攻めるしかありません。白 %2 で白の四</source>
        <translation>%1? White has a three (%3), so only fours work: White %2 makes a four</translation>
    </message>
    <message>
        <source>%1? 白 %2 の後、黒の狙う %3 は%4で打てません</source>
        <translation>%1? After White %2, Black&apos;s point %3 is a %4 and cannot be played</translation>
    </message>
    <message>
        <source>%1? 白 %2 が黒の勝ちの点を先に取ります</source>
        <translation>%1? White %2 takes Black&apos;s winning point first</translation>
    </message>
    <message>
        <source>%1? 白 %2 で止められ、二つ目の狙いが残りません</source>
        <translation>%1? White %2 stops it, and no second threat is left</translation>
    </message>
    <message>
        <source>%1? %2です</source>
        <translation>%1? A %2: forbidden</translation>
    </message>
    <message>
        <source>白の四を %1 で止めてから</source>
        <translation>White&apos;s four blocked at %1 first</translation>
    </message>
    <message>
        <source>初め%2の %1 がここでは打てます</source>
        <translation>%1, a %2 at the start, can be played here</translation>
    </message>
    <message>
        <source>黒 %1</source>
        <translation>Black %1</translation>
    </message>
    <message>
        <source>白 %1</source>
        <translation>White %1</translation>
    </message>
    <message>
        <source>初め%2の %1 が %3 の後は打てます</source>
        <translation>%1, a %2 at the start, can be played after %3</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>この問題集の更新を終えられませんでした。壊れた更新記録を %1 として取りのけ、問題と成績は今のまま使います</source>
        <translation>The update of this collection could not be finished. Its damaged update journal was set aside as %1; the problems and your progress are used as they are</translation>
    </message>
    <message>
        <source>この問題集の更新記録 %1 は使えず、移すこともできません。手で削除してください</source>
        <translation>The update journal %1 of this collection cannot be used and cannot be moved. Please remove it by hand</translation>
    </message>
    <message>
        <source>この問題集の更新を終えられません (%1)。空き容量と書き込みの許可を確かめてください</source>
        <translation>The update of this collection cannot be finished (%1). Check the free disk space and the write permission</translation>
    </message>
    <message>
        <source>この問題集はいっぱいです (%1 問)</source>
        <translation>This collection is full (%1 problems)</translation>
    </message>
    <message>
        <source>問題ファイルが読めません</source>
        <translation>Cannot read the problem file</translation>
    </message>
    <message>
        <source>問題ファイルが書き込めません</source>
        <translation>Cannot write the problem file</translation>
    </message>
    <message>
        <source>PORKAR21.DATが見つかりません</source>
        <translation>PORKAR21.DAT not found</translation>
    </message>
    <message>
        <source>ファイルが異常です</source>
        <translation>The file is damaged</translation>
    </message>
    <message>
        <source>ファイルが書き込めません</source>
        <translation>Cannot write the file</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>解いた問題 %1 / %2</source>
        <translation>Solved %1 / %2</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>第%1問</source>
        <translation>Problem %1</translation>
    </message>
    <message>
        <source> 黒%1</source>
        <translation> B:%1</translation>
    </message>
    <message>
        <source> 白%1</source>
        <translation> W:%1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>問題選択(&amp;M)</source>
        <translation>Choose &amp;problem</translation>
    </message>
    <message>
        <source>サウンド(&amp;S)</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>ON(&amp;N)</source>
        <translation>O&amp;n</translation>
    </message>
    <message>
        <source>OFF(&amp;F)</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>ヒント(&amp;T)</source>
        <translation>Hin&amp;ts</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>解答を見る(&amp;A)</source>
        <translation>Show &amp;solution</translation>
    </message>
    <message>
        <source>解説(&amp;E)</source>
        <translation>&amp;Explanation</translation>
    </message>
    <message>
        <source>一手戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>成績(&amp;R)</source>
        <translation>&amp;Progress</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>座標(&amp;Z)</source>
        <translation>&amp;Coordinates</translation>
    </message>
    <message>
        <source>最後の手(&amp;L)</source>
        <translation>&amp;Last move</translation>
    </message>
    <message>
        <source>禁手点(&amp;K)</source>
        <translation>&amp;Forbidden points</translation>
    </message>
    <message>
        <source>勝ち筋(&amp;W)</source>
        <translation>&amp;Winning line</translation>
    </message>
    <message>
        <source>手順をコピー(&amp;C)</source>
        <translation>C&amp;opy moves</translation>
    </message>
    <message>
        <source>コレクション(&amp;C)</source>
        <translation>&amp;Collection</translation>
    </message>
    <message>
        <source>開く…(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>新しい問題集…(&amp;N)</source>
        <translation>&amp;New collection…</translation>
    </message>
    <message>
        <source>問題を作る(&amp;M)</source>
        <translation>Co&amp;mpose a problem</translation>
    </message>
    <message>
        <source>問題集に加える…(&amp;A)</source>
        <translation>&amp;Add to collection…</translation>
    </message>
    <message>
        <source>盤面を書き出す…(&amp;X)</source>
        <translation>E&amp;xport board…</translation>
    </message>
    <message>
        <source>作るのをやめる(&amp;Q)</source>
        <translation>Stop &amp;composing</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>練習(&amp;R)</source>
        <translation>&amp;Training</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>%1  (助けあり %2)</source>
        <translation>%1  (with help %2)</translation>
    </message>
    <message>
        <source>%1
挑戦 %2 回</source>
        <translation>%1
%2 attempts</translation>
    </message>
    <message>
        <source>%1  最短 %2 秒</source>
        <translation>%1  best %2 s</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>禁手の転換</source>
        <translation>forbidden point turned</translation>
    </message>
    <message>
        <source>白の反撃の四</source>
        <translation>White&apos;s counter-four</translation>
    </message>
    <message>
        <source>静かな一手</source>
        <translation>quiet key</translation>
    </message>
    <message>
        <source>四から同じ線の四三</source>
        <translation>four, then along its line</translation>
    </message>
    <message>
        <source>四から転じる</source>
        <translation>four, then a turn</translation>
    </message>
    <message>
        <source>三を四に</source>
        <translation>three into the four</translation>
    </message>
    <message>
        <source>三を三に</source>
        <translation>three kept as the three</translation>
    </message>
    <message>
        <source>三で先手</source>
        <translation>three aside</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>三々禁</source>
        <translation>double three</translation>
    </message>
    <message>
        <source>四々禁</source>
        <translation>double four</translation>
    </message>
    <message>
        <source>長連禁</source>
        <translation>overline</translation>
    </message>
    <message>
        <source>珠数オーバー</source>
        <translation>out of stones</translation>
    </message>
    <message>
        <source>白五連</source>
        <translation>White five</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>left</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>solution</translation>
    </message>
    <message>
        <source>解説</source>
        <translation>explanation</translation>
    </message>
    <message>
        <source>レーティング %1 (±%2)</source>
        <translation>Rating %1 (±%2)</translation>
    </message>
    <message>
        <source>連続正解 %1 (最高 %2)  今日の問題 %3 日連続 (最高 %4)  復習 %5 問</source>
        <translation>Clean solves in a row %1 (best %2)  Daily problem %3 days running (best %4)  To review %5</translation>
    </message>
    <message>
        <source>%1  %2 第%3問  %4  %5 手  %6 秒</source>
        <translation>%1  %2 problem %3  %4  %5 stones  %6 s</translation>
    </message>
    <message>
        <source>次の問題(&amp;N)</source>
        <translation>&amp;Next problem</translation>
    </message>
    <message>
        <source>やさしめの問題(&amp;E)</source>
        <translation>&amp;Easier problem</translation>
    </message>
    <message>
        <source>難しめの問題(&amp;H)</source>
        <translation>&amp;Harder problem</translation>
    </message>
    <message>
        <source>今日の問題(&amp;D)</source>
        <translation>&amp;Today&apos;s problem</translation>
    </message>
    <message>
        <source>連続正解に挑戦(&amp;S)</source>
        <translation>&amp;Streak: harder with each solve</translation>
    </message>
    <message>
        <source>テーマ(&amp;T)</source>
        <translation>&amp;Theme</translation>
    </message>
    <message>
        <source>すべて(&amp;A)</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>記録…(&amp;R)</source>
        <translation>&amp;Record…</translation>
    </message>
    <message>
        <source>今は出せる問題がありません。新しい問題集を作ると増えます</source>
        <translation>No problem is left to offer. A new collection adds more.</translation>
    </message>
    <message>
        <source>今日の問題を用意できませんでした</source>
        <translation>Today&apos;s problem could not be made ready.</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>この問題のある問題集が見つかりません</source>
        <translation>No collection holding this problem was found.</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>今日の問題 第%1問 %2</source>
        <translation>Today&apos;s problem: number %1, %2</translation>
    </message>
    <message>
        <source>解いた</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>まだ</source>
        <translation>not yet</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>ポルカラはすでに起動されています</source>
        <translation>Porkar is already running</translation>
    </message>
    <message>
        <source>ポルカラ</source>
        <translation>Porkar</translation>
    </message>
    <message>
        <source>＜前へ</source>
        <translation>&lt; Prev</translation>
    </message>
    <message>
        <source>次へ＞</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ポルカラVer%1</source>
        <translation>Porkar Ver%1</translation>
    </message>
    <message>
        <source>ポルカラ ヘルプ</source>
        <translation>Porkar Help</translation>
    </message>
</context>
</TS>
