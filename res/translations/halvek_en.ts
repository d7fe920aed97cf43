<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>StringTable</name>
    <message>
        <source>OLE 初始化失败。请确保 OLE 库是正确的版本。</source>
        <translation>OLE initialization failed. Make sure that the OLE libraries are the correct version.</translation>
    </message>
    <message>
        <source>Windows 套接字初始化失败。</source>
        <translation>Windows sockets initialization failed.</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Customize...</translation>
    </message>
    <message>
        <source>迷宫生成
maze
maze
位图文件(*.bmp)
.bmp
Halvek.Document
Halvek.Document</source>
        <translation>Maze Generator
maze
maze
Bitmap Files (*.bmp)
.bmp
Halvek.Document
Halvek.Document</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>设置迷宫外墙上的入口和出口
入口和出口</source>
        <translation>Set the entrance and the exit on the maze's outer wall
Entrance and Exit</translation>
    </message>
    <message>
        <source>显示或隐藏迷宫的解答
显示解答</source>
        <translation>Show or hide the maze's solution
Show Solution</translation>
    </message>
    <message>
        <source>将迷宫导出为 PNG、SVG 或 PDF 文件
导出</source>
        <translation>Export the maze as a PNG, SVG or PDF file
Export</translation>
    </message>
    <message>
        <source>用递归回溯法生成下一个迷宫：长而曲折的通道，死路少
递归回溯</source>
        <translation>Carve the next maze with the recursive backtracker: long winding passages, few dead ends
Recursive Backtracker</translation>
    </message>
    <message>
        <source>用普里姆算法生成下一个迷宫：从一点向四周生长，短小分支多，死路多
普里姆</source>
        <translation>Carve the next maze with Prim's algorithm: grows outward from one cell, many short branches and dead ends
Prim</translation>
    </message>
    <message>
        <source>用克鲁斯卡尔算法生成下一个迷宫：各处同时连通，通道短，死路较多
克鲁斯卡尔</source>
        <translation>Carve the next maze with Kruskal's algorithm: joins everywhere at once, short passages, rather many dead ends
Kruskal</translation>
    </message>
    <message>
        <source>用威尔逊算法生成下一个迷宫：每种迷宫机会均等，没有偏向
威尔逊</source>
        <translation>Carve the next maze with Wilson's algorithm: every maze equally likely, no bias
Wilson</translation>
    </message>
    <message>
        <source>用奥尔德斯-布罗德算法生成下一个迷宫：每种迷宫机会均等，没有偏向，大迷宫较慢
奥尔德斯-布罗德</source>
        <translation>Carve the next maze with the Aldous-Broder algorithm: every maze equally likely, no bias, slow on big mazes
Aldous-Broder</translation>
    </message>
    <message>
        <source>用猎杀法生成下一个迷宫：长而曲折的通道，死路少，与递归回溯相近
猎杀</source>
        <translation>Carve the next maze with hunt-and-kill: long winding passages, few dead ends, close to the recursive backtracker
Hunt-and-Kill</translation>
    </message>
    <message>
        <source>用生长树算法生成下一个迷宫：纹理介于递归回溯和普里姆之间
生长树</source>
        <translation>Carve the next maze with the growing tree algorithm: a texture between the recursive backtracker and Prim's
Growing Tree</translation>
    </message>
    <message>
        <source>用二叉树算法生成下一个迷宫：通道偏向对角线，顶行和最右列是直通道
二叉树</source>
        <translation>Carve the next maze with the binary tree algorithm: passages lean diagonally, the top row and the rightmost column are straight corridors
Binary Tree</translation>
    </message>
    <message>
        <source>用侧绕算法生成下一个迷宫：横向短通道各向上开一口，顶行是直通道
侧绕</source>
        <translation>Carve the next maze with the sidewinder algorithm: short horizontal runs each open upward once, the top row is a straight corridor
Sidewinder</translation>
    </message>
    <message>
        <source>用埃勒算法生成下一个迷宫：逐行生成，通道短而均匀，高度不限
埃勒</source>
        <translation>Carve the next maze with Eller's algorithm: row by row, short even passages, any height
Eller</translation>
    </message>
    <message>
        <source>用递归分割法生成下一个迷宫：长而直的墙把迷宫分成一间间房间
递归分割</source>
        <translation>Carve the next maze by recursive division: long straight walls split the maze into rooms
Recursive Division</translation>
    </message>
    <message>
        <source>设置下一个迷宫打通死路的比例：比例越大，回路越多，死路越少
回路</source>
        <translation>Set the share of dead ends opened in the next maze: the larger it is, the more loops and the fewer dead ends
Loops</translation>
    </message>
    <message>
        <source>显示当前迷宫的统计信息：死路、岔路口、解答长度等
统计信息</source>
        <translation>Show the current maze's figures: dead ends, junctions, solution length and more
Statistics</translation>
    </message>
    <message>
        <source>界面使用中文（重新启动后生效）
中文</source>
        <translation>Show the window in Chinese (takes effect after a restart)
中文</translation>
    </message>
    <message>
        <source>界面使用英文（重新启动后生效）
English</source>
        <translation>Show the window in English (takes effect after a restart)
English</translation>
    </message>
    <message>
        <source>下一个迷宫用方形单元格：列数和行数为横竖的格数，宽度和高度为迷宫的像素大小
矩形</source>
        <translation>Make the next maze of square cells: columns and rows count the cells across and down, width and height are the maze's size in pixels
Rectangle</translation>
    </message>
    <message>
        <source>下一个迷宫用六边形单元格：列数和行数为横竖的格数，迷宫按比例放进宽度和高度之内
六边形</source>
        <translation>Make the next maze of hexagons: columns and rows count the cells across and down, the maze fits within the width and height keeping its proportions
Hexagons</translation>
    </message>
    <message>
        <source>下一个迷宫用三角形单元格：列数为每行的三角形数，行数为三角形的行数，迷宫按比例放进宽度和高度之内
三角形</source>
        <translation>Make the next maze of triangles: columns count the triangles in a row, rows the rows of triangles, the maze fits within the width and height keeping its proportions
Triangles</translation>
    </message>
    <message>
        <source>下一个迷宫为圆形：行数为环数，列数不用，圆的直径为宽度和高度中较小的一个
圆形</source>
        <translation>Make the next maze round: rows count the rings, columns are not used, the circle's diameter is the smaller of the width and the height
Circle</translation>
    </message>
    <message>
        <source>把下一个迷宫裁成一张图片（PNG 或 BMP）的深色部分，用所选形状的单元格；再选一次则取消
图片轮廓</source>
        <translation>Cut the next maze to the dark parts of a picture (PNG or BMP), in the chosen shape's cells; choose again to turn it off
Picture Outline</translation>
    </message>
    <message>
        <source>把下一个迷宫裁成一行文字的笔画，用所选形状的单元格；再选一次则取消
文字轮廓</source>
        <translation>Cut the next maze to the strokes of a line of text, in the chosen shape's cells; choose again to turn it off
Text Outline</translation>
    </message>
    <message>
        <source>设置下一个迷宫的墙厚（像素）：1 为细线
墙厚</source>
        <translation>Set the width of the next maze's walls in pixels: 1 draws thin lines
Wall Width</translation>
    </message>
    <message>
        <source>把迷宫放大打印在多页纸上，拼成一张海报
海报</source>
        <translation>Print the maze enlarged across several sheets of paper that make one poster
Poster</translation>
    </message>
    <message>
        <source>放大迷宫图形
放大</source>
        <translation>Show the maze larger
Zoom In</translation>
    </message>
    <message>
        <source>缩小迷宫图形
缩小</source>
        <translation>Show the maze smaller
Zoom Out</translation>
    </message>
    <message>
        <source>按实际大小显示迷宫图形，一个像素对一个像素
实际大小</source>
        <translation>Show the maze at its actual size, one pixel on one pixel
Actual Size</translation>
    </message>
    <message>
        <source>缩放迷宫图形以显示整个迷宫，窗口大小改变时随之缩放
适合窗口</source>
        <translation>Zoom the maze to show all of it, following the window as its size changes
Fit to Window</translation>
    </message>
    <message>
        <source>用当前的设置生成一本多页的迷宫练习册，预览、打印或另存为 PDF
练习册</source>
        <translation>Make a workbook of many pages of mazes with the current settings, to preview, print or save as PDF
Workbook</translation>
    </message>
    <message>
        <source>显示或隐藏整个迷宫的缩略图：框出窗口中看到的部分，单击或拖动可移到别处
概览</source>
        <translation>Show or hide a small picture of the whole maze with the part in the window framed; click or drag in it to move there
Overview</translation>
    </message>
    <message>
        <source>从入口走到出口：方向键走一格，Shift+方向键走到岔路口，也可用鼠标拖动；再选一次或按 Esc 键结束
走迷宫</source>
        <translation>Walk from the entrance to the exit: the arrow keys go one cell, Shift with an arrow runs to the next junction, or drag with the mouse; choose again or press Esc to stop
Play</translation>
    </message>
    <message>
        <source>Halvek</source>
        <translation>Halvek</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>创建新文档
新建</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <source>生成新迷宫
生成</source>
        <translation>Generate a new maze
Generate</translation>
    </message>
    <message>
        <source>保存迷宫图形
保存</source>
        <translation>Save the maze picture
Save</translation>
    </message>
    <message>
        <source>用新名称保存活动文档
另存为</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message>
        <source>更改打印机选项和打印选项
打印设置</source>
        <translation>Change the printer and printing options
Print Setup</translation>
    </message>
    <message>
        <source>打印迷宫
打印</source>
        <translation>Print the maze
Print</translation>
    </message>
    <message>
        <source>使用当前选项打印活动文档
快速打印</source>
        <translation>Print the active document using the current options
Quick Print</translation>
    </message>
    <message>
        <source>显示整页
打印预览</source>
        <translation>Display full pages
Print Preview</translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>复制选定内容并将其放到剪贴板上
复制</source>
        <translation>Copy the selection and put it on the Clipboard
Copy</translation>
    </message>
    <message>
        <source>剪切选定内容并将其放到剪贴板上
剪切</source>
        <translation>Cut the selection and put it on the Clipboard
Cut</translation>
    </message>
    <message>
        <source>插入剪贴板内容
粘贴</source>
        <translation>Insert the Clipboard contents
Paste</translation>
    </message>
    <message>
        <source>撤消上一操作
撤消</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权
关于</source>
        <translation>Display program information, version number and copyright
About</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档
退出</source>
        <translation>Quit the application; prompts to save documents
Exit</translation>
    </message>
    <message>
        <source>切换到下一个窗格
下一窗格</source>
        <translation>Switch to the next window pane
Next Pane</translation>
    </message>
    <message>
        <source>切换回上一个窗格
上一窗格</source>
        <translation>Switch back to the previous window pane
Previous Pane</translation>
    </message>
    <message>
        <source>关闭打印预览
关闭(&amp;C)</source>
        <translation>Close print preview
&amp;Close</translation>
    </message>
    <message>
        <source>切换单页/双页显示
切换单页/双页显示</source>
        <translation>Switch between one-page and two-page display
One Page / Two Pages</translation>
    </message>
    <message>
        <source>下一页
下一页</source>
        <translation>Go to the next page
Next Page</translation>
    </message>
    <message>
        <source>上一页
上一页</source>
        <translation>Go to the previous page
Previous Page</translation>
    </message>
    <message>
        <source>打印文档
打印(&amp;P)</source>
        <translation>Print the document
&amp;Print</translation>
    </message>
    <message>
        <source>放大
放大</source>
        <translation>Zoom in on the page
Zoom In</translation>
    </message>
    <message>
        <source>缩小
缩小</source>
        <translation>Zoom out of the page
Zoom Out</translation>
    </message>
    <message>
        <source>将所有页保存为一个 PDF 文件
另存为 PDF...</source>
        <translation>Save all pages as one PDF file
Save as PDF...</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
切换状态栏</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>生成新迷宫(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Generate New Maze...	Ctrl+O</translation>
    </message>
    <message>
        <source>保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>打印(&amp;P)...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>海报(&amp;T)...</source>
        <translation>Pos&amp;ter...</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&lt;占位符&gt;</source>
        <translation>&lt;Placeholder&gt;</translation>
    </message>
    <message>
        <source>蓝色样式(&amp;B)</source>
        <translation>&amp;Blue Style</translation>
    </message>
    <message>
        <source>黑色样式(&amp;L)</source>
        <translation>B&amp;lack Style</translation>
    </message>
    <message>
        <source>银色样式(&amp;S)</source>
        <translation>&amp;Silver Style</translation>
    </message>
    <message>
        <source>水绿色样式(&amp;A)</source>
        <translation>&amp;Aqua Style</translation>
    </message>
    <message>
        <source>Windows 2000(&amp;2)</source>
        <translation>Windows &amp;2000</translation>
    </message>
    <message>
        <source>Office XP(&amp;X)</source>
        <translation>Office &amp;XP</translation>
    </message>
    <message>
        <source>Windows XP(&amp;W)</source>
        <translation>&amp;Windows XP</translation>
    </message>
    <message>
        <source>Office 2003(&amp;3)</source>
        <translation>Office 200&amp;3</translation>
    </message>
    <message>
        <source>Visual Studio.NET 2005(&amp;5)</source>
        <translation>Visual Studio.NET 200&amp;5</translation>
    </message>
    <message>
        <source>Office 2007(&amp;7)</source>
        <translation>Office 200&amp;7</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>中文(&amp;C)</translation>
    </message>
    <message>
        <source>English(&amp;E)</source>
        <translation>English(&amp;E)</translation>
    </message>
    <message>
        <source>工具栏和停靠窗口(&amp;T)</source>
        <translation>&amp;Toolbars and Docking Windows</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>概览(&amp;V)</source>
        <translation>O&amp;verview</translation>
    </message>
    <message>
        <source>走迷宫(&amp;P)	F5</source>
        <translation>&amp;Play	F5</translation>
    </message>
    <message>
        <source>应用程序外观(&amp;A)</source>
        <translation>&amp;Application Look</translation>
    </message>
    <message>
        <source>语言(&amp;G)</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>缩放(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>放大(&amp;I)	Ctrl++</source>
        <translation>Zoom &amp;In	Ctrl++</translation>
    </message>
    <message>
        <source>缩小(&amp;O)	Ctrl+-</source>
        <translation>Zoom &amp;Out	Ctrl+-</translation>
    </message>
    <message>
        <source>实际大小(&amp;A)	Ctrl+1</source>
        <translation>&amp;Actual Size	Ctrl+1</translation>
    </message>
    <message>
        <source>适合窗口(&amp;F)	Ctrl+0</source>
        <translation>&amp;Fit to Window	Ctrl+0</translation>
    </message>
    <message>
        <source>递归回溯</source>
        <translation>Recursive Backtracker</translation>
    </message>
    <message>
        <source>普里姆</source>
        <translation>Prim</translation>
    </message>
    <message>
        <source>克鲁斯卡尔</source>
        <translation>Kruskal</translation>
    </message>
    <message>
        <source>威尔逊</source>
        <translation>Wilson</translation>
    </message>
    <message>
        <source>奥尔德斯-布罗德</source>
        <translation>Aldous-Broder</translation>
    </message>
    <message>
        <source>猎杀</source>
        <translation>Hunt-and-Kill</translation>
    </message>
    <message>
        <source>生长树</source>
        <translation>Growing Tree</translation>
    </message>
    <message>
        <source>二叉树</source>
        <translation>Binary Tree</translation>
    </message>
    <message>
        <source>侧绕</source>
        <translation>Sidewinder</translation>
    </message>
    <message>
        <source>埃勒</source>
        <translation>Eller</translation>
    </message>
    <message>
        <source>递归分割</source>
        <translation>Recursive Division</translation>
    </message>
    <message>
        <source>算法(&amp;A)</source>
        <translation>&amp;Algorithm</translation>
    </message>
    <message>
        <source>回路(&amp;L)...</source>
        <translation>&amp;Loops...</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>六边形</source>
        <translation>Hexagons</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>图片轮廓...</source>
        <translation>Picture Outline...</translation>
    </message>
    <message>
        <source>文字轮廓...</source>
        <translation>Text Outline...</translation>
    </message>
    <message>
        <source>形状(&amp;H)</source>
        <translation>S&amp;hape</translation>
    </message>
    <message>
        <source>墙厚(&amp;W)...</source>
        <translation>&amp;Wall Width...</translation>
    </message>
    <message>
        <source>练习册(&amp;B)...</source>
        <translation>Work&amp;book...</translation>
    </message>
    <message>
        <source>入口和出口(&amp;E)...</source>
        <translation>&amp;Entrance and Exit...</translation>
    </message>
    <message>
        <source>显示解答(&amp;S)</source>
        <translation>Show &amp;Solution</translation>
    </message>
    <message>
        <source>统计信息(&amp;I)...</source>
        <translation>Stat&amp;istics...</translation>
    </message>
    <message>
        <source>导出(&amp;X)...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>关于 Halvek(&amp;A)...</source>
        <translation>&amp;About Halvek...</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>迷宫(&amp;M)</source>
        <translation>&amp;Maze</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>剪切(&amp;T)	Ctrl+X</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>复制(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>宽格数:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>高格数:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Halvek，1.0 版</source>
        <translation>Halvek, version 1.0</translation>
    </message>
    <message>
        <source>随机完美迷宫生成器</source>
        <translation>Random perfect maze generator</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>关于 Halvek</source>
        <translation>About Halvek</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Memory Error!</source>
        <translation>Memory Error!</translation>
    </message>
    <message>
        <source>还没有可以保存的迷宫。请先生成新迷宫(Ctrl+O)。</source>
        <translation>There is no maze to save yet. Generate a new maze first (Ctrl+O).</translation>
    </message>
    <message>
        <source>无法保存文件 %1。
%2</source>
        <translation>Cannot save the file %1.
%2</translation>
    </message>
    <message>
        <source>迷宫图形太大，无法写成位图文件。</source>
        <translation>The maze picture is too large to be written as a bitmap file.</translation>
    </message>
    <message>
        <source>内存不足，无法写出位图文件。</source>
        <translation>Not enough memory to write the bitmap file.</translation>
    </message>
    <message>
        <source>无法导出文件 %1。
%2</source>
        <translation>Cannot export the file %1.
%2</translation>
    </message>
    <message>
        <source>迷宫图形太大，无法写成 PNG 文件。</source>
        <translation>The maze picture is too large to be written as a PNG file.</translation>
    </message>
    <message>
        <source>内存不足，无法导出。</source>
        <translation>Not enough memory to export.</translation>
    </message>
    <message>
        <source>正在生成迷宫... %1%（按 Esc 键取消）</source>
        <translation>Generating the maze... %1% (press Esc to cancel)</translation>
    </message>
    <message>
        <source>正在保存... %1%（按 Esc 键取消）</source>
        <translation>Saving... %1% (press Esc to cancel)</translation>
    </message>
    <message>
        <source>正在绘制... %1%（按 Esc 键取消）</source>
        <translation>Drawing... %1% (press Esc to cancel)</translation>
    </message>
    <message>
        <source>正在统计...（按 Esc 键取消）</source>
        <translation>Counting... (press Esc to cancel)</translation>
    </message>
    <message>
        <source>正在制作练习册...（按 Esc 键取消）</source>
        <translation>Making the workbook... (press Esc to cancel)</translation>
    </message>
    <message>
        <source>正在打印...（按 Esc 键取消）</source>
        <translation>Printing... (press Esc to cancel)</translation>
    </message>
    <message>
        <source>重新启动 Halvek 后，界面将使用中文。</source>
        <translation>The window will show in Chinese after you restart Halvek.</translation>
    </message>
    <message>
        <source>重新启动 Halvek 后，界面将使用英文。</source>
        <translation>The window will show in English after you restart Halvek.</translation>
    </message>
    <message>
        <source>入口和出口</source>
        <translation>Entrance and Exit</translation>
    </message>
    <message>
        <source>入口(&amp;N):</source>
        <translation>E&amp;ntrance:</translation>
    </message>
    <message>
        <source>出口(&amp;X):</source>
        <translation>E&amp;xit:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>上边</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>下边</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>左边</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右边</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>第 %1 列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>最难（最长路径）(&amp;H)</source>
        <translation>&amp;Hardest (Longest Path)</translation>
    </message>
    <message>
        <source>已选最难：每个新迷宫都用它自己的最长路径两端作入口和出口。</source>
        <translation>Hardest is chosen: every new maze gets the ends of its own longest path as its entrance and exit.</translation>
    </message>
    <message>
        <source>入口和出口不能是同一个位置。请为出口另选一处。</source>
        <translation>The entrance and the exit cannot be the same place. Choose another place for the exit.</translation>
    </message>
    <message>
        <source>回路</source>
        <translation>Loops</translation>
    </message>
    <message>
        <source>打通死路的比例(&amp;B):</source>
        <translation>Share of dead ends &amp;broken through:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>0% 为完美迷宫（任意两点之间只有一条路）；100% 时没有死路。从下一个迷宫起生效。</source>
        <translation>0% gives a perfect maze (exactly one path between any two points); at 100% there are no dead ends. Takes effect from the next maze.</translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>算法:</source>
        <translation>Algorithm:</translation>
    </message>
    <message>
        <source>种子:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>网格:</source>
        <translation>Grid:</translation>
    </message>
    <message>
        <source>%1 × %2（%3 个单元格）</source>
        <translation>%1 × %2 (%3 cells)</translation>
    </message>
    <message>
        <source>回路比例:</source>
        <translation>Loop share:</translation>
    </message>
    <message>
        <source>打通的墙:</source>
        <translation>Walls opened:</translation>
    </message>
    <message>
        <source>死路:</source>
        <translation>Dead ends:</translation>
    </message>
    <message>
        <source>岔路口（三条路以上）:</source>
        <translation>Junctions (three ways or more):</translation>
    </message>
    <message>
        <source>入口:</source>
        <translation>Entrance:</translation>
    </message>
    <message>
        <source>出口:</source>
        <translation>Exit:</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>无（按左上角单元格）</source>
        <translation>None (from the top-left cell)</translation>
    </message>
    <message>
        <source>无（按右下角单元格）</source>
        <translation>None (to the bottom-right cell)</translation>
    </message>
    <message>
        <source>解答长度（单元格）:</source>
        <translation>Solution length (cells):</translation>
    </message>
    <message>
        <source>解答转弯:</source>
        <translation>Turns on the solution:</translation>
    </message>
    <message>
        <source>解答上的岔路口:</source>
        <translation>Junctions on the solution:</translation>
    </message>
    <message>
        <source>最长岔路（单元格）:</source>
        <translation>Longest false branch (cells):</translation>
    </message>
    <message>
        <source>%1（%2%）</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>PNG 图像(*.png)</source>
        <translation>PNG Images (*.png)</translation>
    </message>
    <message>
        <source>PNG 图像，含解答(*.png)</source>
        <translation>PNG Images with the Solution (*.png)</translation>
    </message>
    <message>
        <source>SVG 矢量图(*.svg)</source>
        <translation>SVG Vector Images (*.svg)</translation>
    </message>
    <message>
        <source>SVG 矢量图，含解答(*.svg)</source>
        <translation>SVG Vector Images with the Solution (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文档(*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>PDF 文档，含解答(*.pdf)</source>
        <translation>PDF Documents with the Solution (*.pdf)</translation>
    </message>
    <message>
        <source>图片轮廓</source>
        <translation>Picture Outline</translation>
    </message>
    <message>
        <source>图片(*.png *.bmp)</source>
        <translation>Pictures (*.png *.bmp)</translation>
    </message>
    <message>
        <source>文字轮廓</source>
        <translation>Text Outline</translation>
    </message>
    <message>
        <source>迷宫裁成这行文字的笔画(&amp;T):</source>
        <translation>Cut the maze to the strokes of this &amp;text:</translation>
    </message>
    <message>
        <source>墙厚</source>
        <translation>Wall Width</translation>
    </message>
    <message>
        <source>墙厚(&amp;W):</source>
        <translation>&amp;Wall width:</translation>
    </message>
    <message>
        <source>海报</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>横向页数(&amp;C):</source>
        <translation>Pages &amp;across:</translation>
    </message>
    <message>
        <source>纵向页数(&amp;R):</source>
        <translation>Pages &amp;down:</translation>
    </message>
    <message>
        <source>迷宫放大铺满所有页面。相邻页面重叠 10 毫米，页边的裁切标记指出保留的部分。</source>
        <translation>The maze is enlarged to fill all the pages. Neighbouring pages overlap by 10 mm; the cut marks in the margins show the part to keep.</translation>
    </message>
    <message>
        <source>第 %1 行，第 %2 列</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>1 为细线。从下一个迷宫起生效。</source>
        <translation>1 draws thin lines. Takes effect from the next maze.</translation>
    </message>
    <message>
        <source>“%1”只能生成矩形迷宫。请在“迷宫 &gt; 算法”中选择其他算法，或把形状改回矩形。</source>
        <translation>“%1” carves rectangular mazes only. Choose another algorithm in Maze &gt; Algorithm, or set the shape back to Rectangle.</translation>
    </message>
    <message>
        <source>单元格太多，无法生成这个形状的迷宫。请减少列数或行数。</source>
        <translation>Too many cells for a maze of this shape. Use fewer columns or rows.</translation>
    </message>
    <message>
        <source>无法读取轮廓图片 %1。</source>
        <translation>Cannot read the outline picture %1.</translation>
    </message>
    <message>
        <source>轮廓文件 %1 不是 PNG 或 BMP 图片，或者已损坏。</source>
        <translation>The outline file %1 is not a PNG or BMP picture, or it is damaged.</translation>
    </message>
    <message>
        <source>轮廓 %1 不是普通文件。请选择一个 PNG 或 BMP 图片文件。</source>
        <translation>The outline %1 is not a regular file. Choose a PNG or BMP picture file.</translation>
    </message>
    <message>
        <source>轮廓图片 %1 已损坏或不完整。</source>
        <translation>The outline picture %1 is damaged or incomplete.</translation>
    </message>
    <message>
        <source>内存不足，无法读取轮廓图片 %1。</source>
        <translation>Not enough memory to read the outline picture %1.</translation>
    </message>
    <message>
        <source>轮廓太大：图片或文字最多一亿个像素。</source>
        <translation>The outline is too large: a picture or text may have at most 100 million pixels.</translation>
    </message>
    <message>
        <source>找不到绘制文字轮廓的字体 %1。</source>
        <translation>Cannot find the font %1 that text outlines are drawn in.</translation>
    </message>
    <message>
        <source>文字轮廓只能是一行不空的文字。</source>
        <translation>A text outline must be one line of text that is not empty.</translation>
    </message>
    <message>
        <source>字体中没有文字轮廓中的某个字。</source>
        <translation>The font lacks a character of the outline's text.</translation>
    </message>
    <message>
        <source>轮廓中没有深色的部分。</source>
        <translation>The outline has no dark part.</translation>
    </message>
    <message>
        <source>轮廓的深色部分放不下两个相连的单元格。请增加列数和行数，或选择更粗的轮廓。</source>
        <translation>No two neighbouring cells fit in the outline's dark parts. Use more columns and rows, or a bolder outline.</translation>
    </message>
    <message>
        <source>入口和出口在轮廓的不同部分，它们之间没有路。在“迷宫 &gt; 入口和出口”中把入口和出口选为“无”即可。</source>
        <translation>The entrance and the exit lie in different parts of the outline: no path joins them. Choose None for both in Maze &gt; Entrance and Exit to mend it.</translation>
    </message>
    <message>
        <source>单元格小于一个像素，图片显示不出迷宫。请把宽度和高度设得比格数大。</source>
        <translation>The cells are smaller than a pixel, so the picture shows no maze. Give more pixels of width and height than cells.</translation>
    </message>
    <message>
        <source>墙厚 %1 像素，墙连成了一片，图片显示不出迷宫。请减小墙厚，或增加宽度和高度。</source>
        <translation>Walls %1 pixels thick run into one another, so the picture shows no maze. Make the walls thinner, or give more width and height.</translation>
    </message>
    <message>
        <source>入口或出口不在这个迷宫的外墙上。</source>
        <translation>The entrance or the exit is not on this maze's outer wall.</translation>
    </message>
    <message>
        <source>走迷宫：%1 步，用时 %2（按 Esc 键结束）</source>
        <translation>Playing: %1 steps, time %2 (press Esc to stop)</translation>
    </message>
    <message>
        <source>你走到了出口！
用时 %1，走了 %2 步。
最短的路是 %3 步，经过 %4 个单元格。</source>
        <translation>You reached the exit!
Time %1, %2 steps.
The shortest way is %3 steps, through %4 cells.</translation>
    </message>
    <message>
        <source>你走到了出口！
用时 %1，走了 %2 步。</source>
        <translation>You reached the exit!
Time %1, %2 steps.</translation>
    </message>
    <message>
        <source>外墙</source>
        <translation>Outer side</translation>
    </message>
    <message>
        <source>第 %1 段</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>中心</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>外墙共 %1 段，从左上起顺时针数。</source>
        <translation>The outer wall has %1 sides, counted clockwise from the top left.</translation>
    </message>
    <message>
        <source>形状:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>部分:</source>
        <translation>Parts:</translation>
    </message>
    <message>
        <source>单元格:</source>
        <translation>Cells:</translation>
    </message>
    <message>
        <source>无（按默认位置）</source>
        <translation>None (the default place)</translation>
    </message>
    <message>
        <source>练习册</source>
        <translation>Workbook</translation>
    </message>
    <message>
        <source>迷宫数(&amp;N):</source>
        <translation>&amp;Number of mazes:</translation>
    </message>
    <message>
        <source>每页迷宫数(&amp;M):</source>
        <translation>&amp;Mazes per page:</translation>
    </message>
    <message>
        <source>标题(&amp;T):</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>附答案页(&amp;A)</source>
        <translation>Include &amp;answer pages</translation>
    </message>
    <message>
        <source>纸张(&amp;P):</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter (8.5×11 英寸)</source>
        <translation>Letter (8.5 × 11 in)</translation>
    </message>
    <message>
        <source>书籍 8.5×11 带出血</source>
        <translation>Book 8.5 × 11 in with bleed</translation>
    </message>
    <message>
        <source>按需印刷 6×9 英寸</source>
        <translation>Print on demand 6 × 9 in</translation>
    </message>
    <message>
        <source>按需印刷 8×10 英寸</source>
        <translation>Print on demand 8 × 10 in</translation>
    </message>
    <message>
        <source>按需印刷 8.5×11 英寸</source>
        <translation>Print on demand 8.5 × 11 in</translation>
    </message>
    <message>
        <source>每个迷宫都按当前的大小、算法、形状、回路和门生成，种子取自时钟。</source>
        <translation>Every maze is made with the current size, algorithm, shape, loops and doors, seeded from the clock.</translation>
    </message>
    <message>
        <source>无法生成练习册。
%1</source>
        <translation>Cannot make the workbook.
%1</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>迷宫 %1</source>
        <translation>Maze %1</translation>
    </message>
    <message>
        <source>答案 %1</source>
        <translation>Answer %1</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>所有文件(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>打开文档失败。</source>
        <translation>Failed to open the document.</translation>
    </message>
    <message>
        <source>请输入一个正整数。</source>
        <translation>Please enter a positive integer.</translation>
    </message>
    <message>
        <source>请输入一个介于 %1 和 %2 之间的整数。</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>命令失败。</source>
        <translation>Command failed.</translation>
    </message>
    <message>
        <source>菜单栏</source>
        <translation>Menu Bar</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>无法打印: 打印机不可用。</source>
        <translation>Cannot print: the printer is not available.</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>名称(&amp;N):</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>打印到文件 (PDF)</source>
        <translation>Print to File (PDF)</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>大小(&amp;Z):</source>
        <translation>Si&amp;ze:</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>纵向(&amp;O)</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>横向(&amp;A)</source>
        <translation>L&amp;andscape</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>重置(&amp;R)</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>类别(&amp;G):</source>
        <translation>Cate&amp;gories:</translation>
    </message>
    <message>
        <source>命令(&amp;D):</source>
        <translation>Comman&amp;ds:</translation>
    </message>
    <message>
        <source>要向工具栏添加命令: 选择类别，然后将命令从此对话框拖到工具栏上。</source>
        <translation>To add a command to a toolbar: select a category, then drag the command out of this dialog box to a toolbar.</translation>
    </message>
    <message>
        <source>所有命令</source>
        <translation>All Commands</translation>
    </message>
    <message>
        <source>工具栏(&amp;A):</source>
        <translation>Toolb&amp;ars:</translation>
    </message>
    <message>
        <source>新建(&amp;N)...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>重命名(&amp;E)...</source>
        <translation>R&amp;ename...</translation>
    </message>
    <message>
        <source>按钮外观</source>
        <translation>Button Appearance</translation>
    </message>
    <message>
        <source>按钮(&amp;B):</source>
        <translation>&amp;Buttons:</translation>
    </message>
    <message>
        <source>用户定义的图像(&amp;U):</source>
        <translation>&amp;User-defined images:</translation>
    </message>
    <message>
        <source>默认图像(&amp;I)</source>
        <translation>Default &amp;Image</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>新建工具栏</source>
        <translation>New Toolbar</translation>
    </message>
    <message>
        <source>重命名工具栏</source>
        <translation>Rename Toolbar</translation>
    </message>
    <message>
        <source>工具栏名称(&amp;T):</source>
        <translation>&amp;Toolbar name:</translation>
    </message>
    <message>
        <source>自定义 %1</source>
        <translation>Custom %1</translation>
    </message>
    <message>
        <source>无法创建新工具栏：用户定义的工具栏最多只能有 10 个。</source>
        <translation>Cannot create a new toolbar: there can be at most 10 user-defined toolbars.</translation>
    </message>
    <message>
        <source>指定(&amp;A)</source>
        <translation>&amp;Assign</translation>
    </message>
    <message>
        <source>删除(&amp;R)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>全部重置(&amp;S)</source>
        <translation>Re&amp;set All</translation>
    </message>
    <message>
        <source>当前键(&amp;U):</source>
        <translation>C&amp;urrent keys:</translation>
    </message>
    <message>
        <source>按新快捷键(&amp;N):</source>
        <translation>Press &amp;new shortcut key:</translation>
    </message>
    <message>
        <source>当前指定给: %1</source>
        <translation>Currently assigned to: %1</translation>
    </message>
    <message>
        <source>显示菜单(&amp;S):</source>
        <translation>&amp;Show menus for:</translation>
    </message>
    <message>
        <source>命令(&amp;C):</source>
        <translation>&amp;Commands:</translation>
    </message>
    <message>
        <source>应用程序菜单</source>
        <translation>Application Menu</translation>
    </message>
    <message>
        <source>个性化菜单和工具栏</source>
        <translation>Personalized Menus and Toolbars</translation>
    </message>
    <message>
        <source>菜单中首先显示最近使用的命令(&amp;N)</source>
        <translation>Me&amp;nus show recently used commands first</translation>
    </message>
    <message>
        <source>在短暂延迟后显示完整菜单(&amp;U)</source>
        <translation>Show f&amp;ull menus after a short delay</translation>
    </message>
    <message>
        <source>重置菜单和工具栏使用数据(&amp;R)</source>
        <translation>&amp;Reset menu and toolbar usage data</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>菜单动画(&amp;M)</source>
        <translation>&amp;Menu animations</translation>
    </message>
    <message>
        <source>显示菜单阴影(&amp;H)</source>
        <translation>Show s&amp;hadows under menus</translation>
    </message>
    <message>
        <source>在按钮上显示文本标签(&amp;T)</source>
        <translation>Show &amp;text labels on buttons</translation>
    </message>
    <message>
        <source>找不到该文件或其所在的文件夹。</source>
        <translation>The file or a folder of its path cannot be found.</translation>
    </message>
    <message>
        <source>路径中的某一部分不是文件夹。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>没有访问权限。</source>
        <translation>Access is denied.</translation>
    </message>
    <message>
        <source>不允许执行此操作。</source>
        <translation>The operation is not permitted.</translation>
    </message>
    <message>
        <source>磁盘空间不足。</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>超出了磁盘配额。</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>文件系统是只读的。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>文件名太长。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>该名称已被一个文件夹占用。</source>
        <translation>The name is taken by a folder.</translation>
    </message>
    <message>
        <source>文件太大。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>内存不足。</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>添加或删除按钮(&amp;A)</source>
        <translation>&amp;Add or Remove Buttons</translation>
    </message>
    <message>
        <source>重置工具栏(&amp;R)</source>
        <translation>&amp;Reset Toolbar</translation>
    </message>
    <message>
        <source>⌄</source>
        <translation>⌄</translation>
    </message>
    <message>
        <source>展开</source>
        <translation>Expand</translation>
    </message>
</context>
</TS>
